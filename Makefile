# The two commands a new machine needs: `make run` and `make test`. Both install whatever
# Debian packages are missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIVKOMER_WERROR=ON

SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: all deps configure build run test unit-test sanitize fuzz bench format format-check install clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD_DIR)/Krivkomer

unit-test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test: format-check unit-test sanitize

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# of its own.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
	-DKRIVKOMER_SANITIZE=ON -DKRIVKOMER_BENCH=OFF

sanitize: deps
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
	-DKRIVKOMER_FUZZ=ON -DKRIVKOMER_GUI=OFF -DKRIVKOMER_BENCH=OFF -DBUILD_TESTING=OFF \
	-DKRIVKOMER_WERROR=ON

fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(FUZZ_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Google Benchmark programs, built optimised in a tree of their own, each reporting the
# medians of ten runs; then start-up and draw seen from outside (bench/startup.sh).
BENCH_DIR ?= build-bench
BENCH_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DKRIVKOMER_BENCH=ON -DBUILD_TESTING=OFF \
	-DKRIVKOMER_WERROR=ON
BENCH_ARGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

bench: deps
	@cmake -S . -B $(BENCH_DIR) $(BENCH_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for program in $$(find $(BENCH_DIR)/bench -maxdepth 1 -type f -executable | sort); do \
	  echo "== $$program"; $$program $(BENCH_ARGS) || exit 1; \
	done
	@bench/startup.sh $(BENCH_DIR)

format: deps
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "Formatting: clean"

PREFIX ?= /usr/local

# The executable, its desktop entry and its icon, under PREFIX.
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	@rm -rf $(BUILD_DIR)
