# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# ccache, when there is one, keeps rebuilds short. Paths are taken from the project's folder and
# the build folder's own path is left out of what is compared, so a fresh clone somewhere else
# reuses what any other clone on this machine compiled from the same sources and flags. It is
# looked for when a build is configured, after deps may have installed it on a new machine.
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps build test test-sanitize fuzz run bench clean install package

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any memory error,
# undefined behaviour or leak of the game's own fails the test it happens in.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=ON $(LAUNCHER)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every reader of outside input under libFuzzer, FUZZ_SECONDS each.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	bash scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

run: build
	$(BUILD)/bin/vortalix3d

# Installs under PREFIX (DESTDIR is honoured as usual).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, vortalix3d_VERSION_ARCH.deb, in the build folder.
package: build
	cmake --build $(BUILD) --target package

# Every benchmark, then one table of the figures held to a budget (scripts/bench-table).
bench: build
	rm -rf $(BUILD)/bench-results && mkdir -p $(BUILD)/bench-results
	for b in $(BUILD)/bin/bench_* $(BUILD)/bin/*_bench; do [ -x $$b ] && $$b \
	  --benchmark_out=$(BUILD)/bench-results/$$(basename $$b).json --benchmark_out_format=json; \
	  done; true
	python3 scripts/bench-table $(BUILD)/bench-results

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
