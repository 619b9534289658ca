# Thin front end over the CMake presets; see README.md.
# Extra configure arguments (CI passes -DFURROW_WERROR=ON): make test CONFIGURE_ARGS=...
NPROC := $(shell nproc 2>/dev/null || echo 4)
CONFIGURE_ARGS ?=
BENCH_ARGS ?= --benchmark_min_time=0.05

.PHONY: all deps configure build test demo asan tsan bench format clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake --preset default $(CONFIGURE_ARGS)
	ln -sfn build/default/compile_commands.json compile_commands.json

build: configure
	cmake --build --preset default -j $(NPROC)

test: build
	ctest --preset default -j $(NPROC)

# The player target appears once app/main.cpp exists; until then there is nothing to run.
demo: build
	@if ninja -C build/default -t query furrow >/dev/null 2>&1; then \
	    echo "./build/default/furrow play --timeline brief"; \
	    ./build/default/furrow play --timeline brief; \
	else \
	    echo "demo: the furrow player is not built yet (no app/main.cpp)"; \
	fi

asan tsan: deps
	cmake --preset $@ $(CONFIGURE_ARGS)
	cmake --build --preset $@ -j $(NPROC)
	ctest --preset $@ -j $(NPROC)

bench: build
	@set -e; found=0; \
	for b in build/default/bench/bench_*; do \
	    [ -x "$$b" ] && [ -f "$$b" ] || continue; \
	    found=1; echo "== $$b"; "$$b" $(BENCH_ARGS); \
	done; \
	[ $$found -eq 1 ] || echo "bench: no bench_* programs yet"

format:
	@command -v clang-format >/dev/null || { echo "format: clang-format is not installed"; exit 1; }
	find $(wildcard engine kit game player app tests bench) -type f \( -name '*.hpp' -o -name '*.cpp' \) -print0 \
	    | xargs -0 -r clang-format -i

clean:
	rm -rf build compile_commands.json
