# Thin wrapper over scripts/ and CMake. See README.md.
BUILD       ?= build
BENCH_BUILD ?= build-release
# Names of benchmark programs to run (copy sftp …); empty runs them all.
BENCH_ONLY  ?=
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
# QUON_GRAMMARS=essential builds only the grammar modules that the tests need.
QUON_GRAMMARS ?=
# Paths below the checkout are hashed relative to it, so a fresh clone elsewhere reuses the compiler cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: deps configure build test run bench clean format translations

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(if $(QUON_GRAMMARS),-DQUON_GRAMMARS=$(QUON_GRAMMARS)) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@scripts/run-tests $(BUILD)

run: build
	@$(BUILD)/bin/quondeck

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUON_BUILD_TESTS=OFF -DQUON_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bench/run $(BENCH_BUILD) $(BENCH_ONLY)

# Brings every catalogue in translations/ up to date with the sources' texts.
translations: deps
	@scripts/update-translations

format:
	@scripts/check-format --fix

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD)
