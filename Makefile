# Vorneta: one-step set-up, build, run and test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

WEB_BUILD  ?= build-web
.PHONY: all deps build run test test-asan bench fuzz package format format-check clean web bench-web

all: build

deps:
	@bash tools/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vorneta

# The page: the core built to WebAssembly with emscripten, and build-web/vorneta.html, one file
# with everything inside (web/build.mjs).
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD)/core -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVORNETA_CORE_ONLY=ON -DVORNETA_WEB=ON -DVORNETA_TESTS=OFF -DVORNETA_BENCH=OFF >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)/core -j $(JOBS)
	cd web && npx tsc -p . && node build.mjs ../$(WEB_BUILD)/core/vorneta_web.js ../$(WEB_BUILD)/vorneta.html

test: build web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite once more with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DVORNETA_SANITIZE=ON -DVORNETA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/vorneta_bench --benchmark_min_time=0.2

# The page in Debian's chromium: size, first paint, a slider step, a press.
bench-web: web
	node bench/web/page.mjs

# The parser's libFuzzer target; not part of CI. FUZZ_SECONDS sets how long it runs.
FUZZ_SECONDS ?= 600
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DVORNETA_FUZZ=ON -DVORNETA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target parser_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/tests/fuzz/parser_fuzz $(FUZZ_BUILD)/corpus -dict=tests/fuzz/parser.dict -artifact_prefix=$(FUZZ_BUILD)/ -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1

# A Debian package of the program (CPack), written into $(BUILD)/: vorneta_<version>_<arch>.deb.
package: build web
	cmake --build $(BUILD) --target package

# The sources as .clang-format lays them out: format rewrites them, format-check only says
# where they differ (CI runs it).
SOURCES = $(shell git ls-files '*.c' '*.cpp' '*.h')
format: deps
	@clang-format -i --style=file $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror --style=file $(SOURCES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
