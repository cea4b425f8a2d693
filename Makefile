# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands a new machine needs: `make run` and `make test`. Each first installs the
# Debian packages it is missing (scripts/install-deps.sh): `make run` only those that building
# and running the program need, `make test` the test tools as well.
MAKEFLAGS += --no-print-directory
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIVKOMER_WERROR=ON
DEPS = scripts/install-deps.sh

SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: all deps run run-xvfb program build unit-test test sanitize fuzz bench package format \
	format-check licence-check install clean

all: build

# Everything `make test` installs, without building.
deps:
	@$(DEPS) run test

# A build folder that `make run` creates leaves the tests out, as their packages are not
# installed for running; one that `make build` or `make test` has set up keeps them.
RUN_CONFIG = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

# The program alone.
program:
	@$(DEPS) run
	@echo "Building Krivkomer in $(BUILD_DIR)/"
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(RUN_CONFIG) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target Krivkomer

# run.sh checks that the program can start. Without a display that answers, its line becomes
# make's own error (its full stop make's): make then ends with it, non-zero, instead of adding an
# "Error 1" of its own below it. Make expands a recipe just before running it, so the check
# comes after the build.
run: program
	$(eval run_refusal := $(shell scripts/run.sh --check $(BUILD_DIR)/Krivkomer 2>&1))
	$(if $(run_refusal),$(error $(run_refusal:.=)))@$(BUILD_DIR)/Krivkomer

# The program on a virtual X server, for a machine without a display.
run-xvfb: program
	@$(DEPS) xvfb
	@echo "Starting Krivkomer on a virtual screen (Xvfb); Ctrl+C ends it"
	@xvfb-run -a -s "-screen 0 1024x768x24" scripts/run.sh $(BUILD_DIR)/Krivkomer

# The program, its tests and the Debian package's files.
build:
	@$(DEPS) run test
	@echo "Building Krivkomer and its tests in $(BUILD_DIR)/"
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

unit-test: build
	@echo "Testing in $(BUILD_DIR)/"
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test: format-check licence-check unit-test sanitize

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# of its own.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
	-DKRIVKOMER_SANITIZE=ON

sanitize:
	@$(DEPS) run test
	@echo "Building and testing under AddressSanitizer and UndefinedBehaviorSanitizer in $(SANITIZE_DIR)/"
	@cmake -S . -B $(SANITIZE_DIR) $(SANITIZE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	 ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang), each run for FUZZ_SECONDS on a scratch copy of its seeds.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	-DKRIVKOMER_FUZZ=ON -DKRIVKOMER_GUI=OFF -DBUILD_TESTING=OFF -DKRIVKOMER_WERROR=ON

fuzz:
	@$(DEPS) run fuzz
	@echo "Building the fuzz targets in $(FUZZ_DIR)/"
	@cmake -S . -B $(FUZZ_DIR) $(FUZZ_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Google Benchmark programs, built optimised in a tree of their own, each reporting the
# medians of ten runs; then start-up and draw seen from outside (bench/startup.sh), and the
# memory on X and under Wayland (bench/memory.sh).
BENCH_DIR ?= build-bench
BENCH_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DKRIVKOMER_BENCH=ON -DBUILD_TESTING=OFF \
	-DKRIVKOMER_WERROR=ON
BENCH_ARGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

bench:
	@$(DEPS) run bench
	@echo "Building the benchmarks in $(BENCH_DIR)/"
	@cmake -S . -B $(BENCH_DIR) $(BENCH_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for program in $$(find $(BENCH_DIR)/bench -maxdepth 1 -type f -executable | sort); do \
	  echo "== $$program"; $$program $(BENCH_ARGS) || exit 1; \
	done
	@bench/startup.sh $(BENCH_DIR)
	@bench/explore.sh $(BENCH_DIR)
	@bench/memory.sh $(BENCH_DIR)

# The Debian package krivkomer_<version>_amd64.deb in BUILD_DIR, then lintian's verdict on it.
package: program
	@$(DEPS) package
	@echo "Packaging Krivkomer in $(BUILD_DIR)/"
	@cd $(BUILD_DIR) && cpack -G DEB | grep 'package: '
	@echo "Checking the package with lintian"
	@lintian --fail-on error $(BUILD_DIR)/krivkomer_*_amd64.deb

format:
	@$(DEPS) test
	@clang-format -i $(SOURCES)

format-check:
	@$(DEPS) run test
	@echo "Checking the formatting"
	@clang-format --dry-run --Werror $(SOURCES) && echo "Formatting: clean"

# Every file says its licence and copyright, the REUSE way (LICENSES/, SPDX headers, .reuse/dep5).
licence-check:
	@$(DEPS) test
	@echo "Checking the licence information"
	@report=$$(reuse lint) || { echo "$$report" >&2; exit 1; }; echo "Licences: every file covered"

PREFIX ?= /usr/local

# The executable, its desktop entry, icon and manual page, under PREFIX.
install: program
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	@rm -rf $(BUILD_DIR)
