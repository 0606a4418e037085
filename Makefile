# make run: install what the game needs, build it, play.   make test: every test too.
# make lint: layers, clang-tidy, cppcheck, then the format check (FORMAT=0 leaves it out).
BUILD    ?= build
PLAY     ?= play
JOBS     ?= 2
PREFIX   ?= /usr/local
# The music is rendered to OGG at build time with fluidsynth and oggenc.
PACKAGES := cmake g++ make libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont fluidsynth vorbis-tools
# The score server's libraries and the PostgreSQL its tests start.
SCORES_PACKAGES := libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpqxx-dev \
	libcurl4-openssl-dev libssl-dev pkg-config postgresql
# morvane-replay --video: FluidSynth for the music, FFmpeg's libraries to encode.
VIDEO_PACKAGES := pkg-config libfluidsynth-dev libavcodec-dev libavformat-dev libavutil-dev \
	libswscale-dev libswresample-dev
TEST_PACKAGES := libgtest-dev xvfb xauth matchbox-window-manager libxtst-dev $(SCORES_PACKAGES) \
	$(VIDEO_PACKAGES)
LINT_PACKAGES := clang-format clang-tidy cppcheck
PORT_PACKAGES := clang g++-multilib
# Only when the MinGW row is among the builds: Wine is large.
PORT_MINGW_PACKAGES := g++-mingw-w64-x86-64-posix wine wine64
DEB_PACKAGES := dpkg-dev lintian appstream desktop-file-utils
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
SOAK_FRAMES ?= 30000000
SOAK_SEED   ?= 1
# Warnings fail the build on CI, or when asked: make test WERROR=1.
WERROR ?= $(if $(filter true,$(CI)),1,0)
WERROR_OPTION := $(if $(filter 1 ON on yes true,$(WERROR)),ON,OFF)
FORMAT ?= 1

.PHONY: all run test build game deps test-deps lint-deps install sanitize tsan soak bench bench-window bench-video \
	clean lint lint-code layers tidy cppcheck format-check format portability deb web web-deps \
	web-serve web-test web-test-deps web-measure scores scores-deps bench-scores scores-web-test \
	windows windows-deps windows-test

all: game

deps:
	@missing=""; for p in $(PACKAGES) $(EXTRA_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

test-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(TEST_PACKAGES)"

# clang-tidy needs the build configured, so the test packages too.
lint-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(TEST_PACKAGES) $(LINT_PACKAGES)"

# Configures $(BUILD) with the tests on or off and warnings as errors or not;
# again only when either changes, so one build folder serves both make run and
# make test.
configure = @{ grep -qx 'MORVANE_BUILD_TESTS:BOOL=$(1)' $(BUILD)/CMakeCache.txt && \
	grep -qx 'MORVANE_WERROR:BOOL=$(WERROR_OPTION)' $(BUILD)/CMakeCache.txt; } 2>/dev/null || \
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BUILD_TESTS=$(1) \
	  -DMORVANE_WERROR=$(WERROR_OPTION)

# The game and its data; nothing the tests need. make build: everything.
game: deps
	$(call configure,OFF)
	cmake --build $(BUILD) -j $(JOBS) --target morvane

build: test-deps
	$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)

# The game reads its data from the build; high scores and replays stay in the
# play folder across rebuilds and make clean.
run: game
	@$(BUILD)/morvane --save-dir "$(abspath $(PLAY))"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# PREFIX and DESTDIR as usual; sudo only when the destination is not writable.
install: game
	cmake --build $(BUILD) -j $(JOBS) --target artgen_icon
	@dest="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$dest" ]; do dest=$$(dirname "$$dest"); done; \
	sudo=""; [ -w "$$dest" ] || sudo="$(SUDO)"; \
	$$sudo env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Logic and drawing speed over the golden replays, built as the game is.
# BASE=<revision> also measures that revision's game beside this one. Then
# bench-video and bench-window, unless VIDEO=0 or WINDOW=0.
WINDOW ?= 1
bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WITH_SDL=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target morvane-bench
	@if [ -n "$(BASE)" ]; then tools/bench/compare.sh "$(BASE)" $(BUILD)-bench $(JOBS); \
	else $(BUILD)-bench/tools/bench/morvane-bench tests/golden/golden.txt; fi
	@if [ "$(VIDEO)" != 0 ]; then $(MAKE) --no-print-directory bench-video; fi
	@if [ "$(WINDOW)" != 0 ]; then $(MAKE) --no-print-directory bench-window; fi

# morvane-replay --video's speed, at 640 x 480 and at scale 2, in $(BUILD)
# configured as make build does (the export needs SDL, FFmpeg and FluidSynth).
VIDEO ?= 1
bench-video: test-deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WERROR=$(WERROR_OPTION)
	cmake --build $(BUILD) -j $(JOBS) --target morvane-video-bench
	cd $(BUILD) && tools/bench/morvane-video-bench $(abspath tests/golden/golden.txt)

# The real game's whole-process CPU per scene in real windows on a private
# Xvfb, SPAN seconds a scene (10 by default). It uses $(BUILD) as configured,
# configuring it as make run does when it is not yet.
bench-window: test-deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WERROR=$(WERROR_OPTION)
	cmake --build $(BUILD) -j $(JOBS) --target morvane morvane-window-drive
	tools/bench/window_bench.sh $(BUILD)/morvane $(BUILD)/tools/bench/morvane-window-drive

# The score server on 127.0.0.1:$(SCORES_PORT) with SQLite in $(SCORES_DATA),
# and the browser build under /play/ once make web has built it. It uses
# $(BUILD) as configured (as make run does when it is not yet), looking
# again for the libraries scores-deps installed.
SCORES_PORT ?= 8090
SCORES_DATA ?= scores-data
scores-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(SCORES_PACKAGES)"

scores: scores-deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WERROR=$(WERROR_OPTION)
	cmake $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target morvane-scores morvane-submit
	$(BUILD)/tools/scores/morvane-scores --port $(SCORES_PORT) --data "$(SCORES_DATA)" \
	  $(if $(wildcard $(WEB_BUILD)/index.html),--web $(WEB_BUILD))

# Verification a second on one core, then accepted submissions a second at
# 1, 8 and 64 clients on SQLite and on a throwaway PostgreSQL, built as make
# bench builds. BENCH_SECONDS a load (10).
BENCH_SECONDS ?= 10
bench-scores: scores-deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WITH_SDL=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target morvane-scores morvane-scores-bench
	tools/scores/bench.sh $(BUILD)-bench $(BENCH_SECONDS)

# The board in headless Chromium against the real server, fed run files from
# the golden replays; watch plays a run and a record is shared in the browser
# build when make web built it.
scores-web-test: web-test-deps
	cmake $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target morvane-scores morvane-replay
	cd tests/web && SCORES_SERVER="$(abspath $(BUILD))/tools/scores/morvane-scores" \
	  REPLAY_TOOL="$(abspath $(BUILD))/tools/replay/morvane-replay" WEB_BUILD="$(abspath $(WEB_BUILD))" \
	  node --test scores-board.mjs

# The golden replays and the pinned maths results on every build: g++ and
# clang++ at -O0, -O2, -O3, with link-time optimisation and for 32-bit x86, and
# MinGW-w64's g++ -O2 for 64-bit Windows under Wine.
# PORT_BUILDS="clang-O2 gcc-O3" picks some (names in tools/portability/check.sh).
portability:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(PORT_PACKAGES) \
	  $(if $(PORT_BUILDS),$(if $(filter mingw%,$(PORT_BUILDS)),$(PORT_MINGW_PACKAGES)),$(PORT_MINGW_PACKAGES))"
	tools/portability/check.sh $(BUILD)-port $(JOBS) $(PORT_BUILDS)

# morvane_<version>_<arch>.deb in $(BUILD)-deb/package, built with Debian's
# hardening flags for /usr, then checked: lintian, AppStream, the desktop
# entry, and the unpacked game started under Xvfb.
deb:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(TEST_PACKAGES) $(DEB_PACKAGES)"
	cmake -S . -B $(BUILD)-deb -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games -DMORVANE_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(BUILD)-deb -j $(JOBS)
	$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS) --target morvane_deb_tests
	tools/package/check_deb.sh "$$(tools/package/make_deb.sh $(BUILD)-deb $(BUILD)-deb/package)" \
	  $(BUILD)/tests/install/morvane_deb_tests

configure-sanitize = cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON

sanitize: test-deps
	$(configure-sanitize)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)

# The soak, long, under the sanitizers; SOAK_FRAMES and SOAK_SEED as wanted.
soak: test-deps
	$(configure-sanitize)
	cmake --build $(BUILD)-sanitize -j $(JOBS) --target morvane-soak
	$(BUILD)-sanitize/tools/soak/morvane-soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED)

# The SDL kit and the real-window tests, music changes included, under
# ThreadSanitizer (tools/lint/tsan.supp says which libraries' threads it spares).
tsan: test-deps
	cmake -S . -B $(BUILD)-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TSAN=ON
	cmake --build $(BUILD)-tsan -j $(JOBS) --target morvane_window_tests morvane_tests
	cd $(BUILD)-tsan && ctest --output-on-failure -R '^morvane_window_tests$$'
	cd $(BUILD)-tsan && tests/morvane_tests --gtest_filter='SaveWriter*:SavedFiles*:SaveNotice*'

# The format check runs last: a slip of layout should not hide a real finding.
lint: lint-code
ifneq ($(FORMAT),0)
	@$(MAKE) --no-print-directory format-check
else
	@echo "lint: format check left out (FORMAT=0)"
endif

lint-code: layers tidy cppcheck

layers:
	tools/lint/layers.sh

# clang-tidy reads the compile commands of a build folder of its own, configured
# but never built. Locally it re-checks only files whose preprocessed text
# changed since they last came out clean (the cache in that folder); CI, or
# TIDY_CACHE= by hand, checks the whole tree.
TIDY_CACHE ?= $(if $(filter true,$(CI)),,$(BUILD)-lint/tidy-clean)
tidy: lint-deps
	@cmake -S . -B $(BUILD)-lint -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BUILD_TESTS=ON \
	  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
	tools/lint/tidy.sh $(BUILD)-lint $(JOBS) $(TIDY_CACHE)

cppcheck: lint-deps
	tools/lint/cppcheck.sh $(JOBS)

format-check: lint-deps
	tools/lint/format.sh check $(JOBS)

format: lint-deps
	tools/lint/format.sh fix $(JOBS)

# The browser build: make web builds $(WEB_BUILD), make web-serve serves it on
# 127.0.0.1:$(WEB_PORT), make web-test plays it in headless Chromium.
WEB_BUILD ?= build-web
WEB_PORT  ?= 8080
# SDL from Debian's sources, for the browser and Windows builds alike.
SDL_SOURCE_PACKAGES := dpkg-dev
WEB_PACKAGES := emscripten $(SDL_SOURCE_PACKAGES)
WEB_TEST_PACKAGES := chromium nodejs
# The tests drive Debian's chromium through playwright-core, pinned in
# tests/web/package-lock.json; npm comes with a nodejs of its own or Debian's.
WEB_NPM := $(shell command -v npm > /dev/null || echo npm)
# Debian's emscripten runs its JavaScript tools with node, which finds their
# modules (acorn) only in Debian's shared module folder.
web web-serve web-test web-measure: export NODE_PATH := /usr/share/nodejs

web-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(WEB_PACKAGES)"

web: web-deps game
	tools/web/web_data.sh $(BUILD)/data $(WEB_BUILD)/data
	@sdl=$$(tools/web/build_sdl.sh $(JOBS)) && \
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_TESTS=OFF \
	  -DMORVANE_WERROR=$(WERROR_OPTION) \
	  -DMORVANE_WEB_SDL="$$sdl" -DMORVANE_WEB_DATA="$(abspath $(WEB_BUILD))/data" > /dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS) --target morvane morvane-replay

web-serve: web
	node tools/web/serve.mjs $(WEB_BUILD) $(WEB_PORT)

web-test-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(WEB_TEST_PACKAGES) $(WEB_NPM)"
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error

# The desktop morvane-replay exports a golden run for the page to watch by URL.
web-test: web web-test-deps
	cmake --build $(BUILD) -j $(JOBS) --target morvane-replay
	cd tests/web && WEB_BUILD="$(abspath $(WEB_BUILD))" \
	  REPLAY_TOOL="$(abspath $(BUILD))/tools/replay/morvane-replay" node --test

# The goals the README gives: first load, time to title, frames a second.
web-measure: web web-test-deps
	cd tests/web && WEB_BUILD="$(abspath $(WEB_BUILD))" node measure.mjs

# The Windows build: make windows cross-builds $(WINDOWS_BUILD) with MinGW-w64
# and packs the zip and the installer; make windows-test proves them under Wine.
# Optimised as the Linux game is (RelWithDebInfo); the package is stripped.
WINDOWS_BUILD ?= build-windows
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix nsis zip $(SDL_SOURCE_PACKAGES)
WINDOWS_TEST_PACKAGES := wine wine64
WINDOWS_CONFIGURE = cmake -S . -B $(WINDOWS_BUILD) \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath tools/windows/mingw64.cmake) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WERROR=$(WERROR_OPTION)

windows-deps:
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(WINDOWS_PACKAGES)"

windows: windows-deps game
	cmake --build $(BUILD) -j $(JOBS) --target artgen_icon
	tools/web/web_data.sh $(BUILD)/data $(WINDOWS_BUILD)/data
	@sdl=$$(tools/windows/build_sdl.sh $(JOBS)) && \
	$(WINDOWS_CONFIGURE) -DMORVANE_WINDOWS_SDL="$$sdl" \
	  -DMORVANE_WINDOWS_DATA="$(abspath $(WINDOWS_BUILD))/data" \
	  -DMORVANE_WINDOWS_ICONS="$(abspath $(BUILD))/icons" > /dev/null && \
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target morvane morvane-replay morvane-mathpins && \
	tools/windows/package.sh $(WINDOWS_BUILD) "$$sdl"

# The golden table and the maths pins through Wine, then the packed game and
# its installer in a fresh Wine prefix on a private Xvfb.
windows-test: windows
	@$(MAKE) --no-print-directory deps EXTRA_PACKAGES="$(TEST_PACKAGES) $(WINDOWS_TEST_PACKAGES)"
	cmake --build $(BUILD) -j $(JOBS) --target morvane-window-drive
	tests/windows/wine_test.sh $(WINDOWS_BUILD) $(BUILD)/tools/bench/morvane-window-drive

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-bench $(BUILD)-bench-base $(BUILD)-lint $(BUILD)-tsan \
	  $(BUILD)-port $(BUILD)-deb $(WEB_BUILD) $(WINDOWS_BUILD)
