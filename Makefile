# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build test run bench clean install package

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/bin/vortalix3d

# Installs under PREFIX (DESTDIR is honoured as usual).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, vortalix3d_VERSION_ARCH.deb, in the build folder.
package: build
	cmake --build $(BUILD) --target package

bench: build
	for b in $(BUILD)/bin/bench_* $(BUILD)/bin/*_bench; do [ -x $$b ] && $$b; done; true

clean:
	rm -rf $(BUILD)
