# The two commands a new machine needs: `make run` and `make test`. Both install whatever
# Debian packages are missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIVKOMER_WERROR=ON

SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: all deps configure build run test unit-test format format-check install clean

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

test: format-check unit-test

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
