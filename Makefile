# make run: install what is missing, build, play.   make test: the same, then every test.
BUILD    ?= build
PLAY     ?= play
JOBS     ?= 2
PACKAGES := cmake g++ make libgtest-dev libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
TEST_PACKAGES := xvfb xauth matchbox-window-manager libxtst-dev
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all run test build deps test-deps sanitize clean

all: build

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

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The play folder keeps high scores and replays across rebuilds and make clean;
# only its data folder is refreshed from the build.
run: build
	@mkdir -p $(PLAY)/data
	@cp -r $(BUILD)/data/. $(PLAY)/data/ 2>/dev/null || true
	@cd $(PLAY) && ../$(BUILD)/morvane || { \
	  echo "MORVANE could not open its window: it needs a desktop session (a working DISPLAY or Wayland)." >&2; exit 1; }

test: test-deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: test-deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
