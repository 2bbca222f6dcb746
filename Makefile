# Set-up in one command: each target installs what is missing, builds, then acts.
JOBS ?= $(shell nproc)

.PHONY: all deps build run run-qorn test package fuzz check-sanitize clean

all: build

deps:
	@sh ./tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@if [ -x build/bin/kelto ]; then ./build/bin/kelto; \
	else echo "kelto is not built yet: the slot machine program does not exist in this checkout."; fi

run-qorn: build
	@if [ -x build/bin/qorn ]; then ./build/bin/qorn; \
	else echo "qorn is not built yet: the blackjack program does not exist in this checkout."; fi

test: build
	@mkdir -p build/xdg-runtime && chmod 700 build/xdg-runtime
	@QT_QPA_PLATFORM=offscreen ctest --preset default -j $(JOBS)

# The Debian package of both games: build/kelto-qorn_<version>_<arch>.deb.
package: build
	@cd build && cpack -G DEB

# The libFuzzer targets, built with clang, AddressSanitizer and UBSan.
fuzz:
	@sh ./tools/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

# The whole suite built and run with AddressSanitizer and UBSan (build-sanitize), then
# the threaded simulators and their tests with ThreadSanitizer (build-tsan). Slow: a
# second and third build of the tree; kept out of `make test`.
check-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@mkdir -p build-sanitize/xdg-runtime && chmod 700 build-sanitize/xdg-runtime
	@QT_QPA_PLATFORM=offscreen ctest --preset sanitize -j $(JOBS)
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@mkdir -p build-tsan/xdg-runtime && chmod 700 build-tsan/xdg-runtime
	@QT_QPA_PLATFORM=offscreen ctest --preset tsan -j $(JOBS)

clean:
	rm -rf build build-fuzz build-sanitize build-tsan
