# Quadrivo: `make run` starts the program, `make test` runs the whole suite, `make test-console`
# builds and tests the console-only build (no window, no Qt Widgets) in build/console.
# Both install what is missing (Debian/Ubuntu, apt-get), configure, build, and are quiet when
# nothing is missing.

PRESET   ?= debug
BUILD    := build/$(PRESET)
PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
            qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
            libgtest-dev libgmock-dev fonts-liberation2 fonts-noto-ui-core appstream dpkg-dev \
            desktop-file-utils libproj-dev libgdal-dev gdal-bin time \
            locales poppler-utils libpango1.0-dev libcairo2-dev
STAMP    := build/.packages-ok

CONSOLE  := build/console

.PHONY: all run test test-console setup build clean bench screenshots

all: build

$(STAMP): Makefile
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = "0" ]; then SUDO=""; \
	  elif command -v sudo >/dev/null 2>&1; then SUDO="sudo"; \
	  else echo "error: missing packages:$$missing; run as root or install sudo" >&2; exit 1; fi; \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing >/dev/null \
	    || { echo "error: apt-get could not install:$$missing" >&2; exit 1; }; \
	fi
	@mkdir -p build && touch $(STAMP)

setup: $(STAMP)

$(BUILD)/build.ninja: $(STAMP) CMakeLists.txt CMakePresets.json
	@cmake --preset $(PRESET) >/dev/null

build: $(BUILD)/build.ninja
	@out=$$(cmake --build --preset $(PRESET) -- --quiet 2>&1) || { echo "$$out"; exit 1; }; \
	echo "$$out" | grep -v -e '^ninja: no work to do' -e '^$$' || true

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/src/program/quadrivo; \
	else \
	  echo "No display: running the walkthrough headless for 24°25'0\" N 73°25'0\" E."; \
	  $(BUILD)/src/program/quadrivo --walkthrough 24:25:0 73:25:0 --out $(BUILD)/walkthrough && \
	  echo "The pictures of the four steps are in $(BUILD)/walkthrough/"; \
	fi

test: build
	@cd $(BUILD) && if ctest --output-on-failure --timeout 600 -j2 > ctest.log 2>&1; then \
	  tail -n 3 ctest.log; \
	else \
	  grep -v -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' ctest.log; exit 1; \
	fi

test-console: $(STAMP)
	@cmake -S . -B $(CONSOLE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRIVO_BUILD_GUI=OFF >/dev/null
	@out=$$(cmake --build $(CONSOLE) -- --quiet 2>&1) || { echo "$$out"; exit 1; }; \
	echo "$$out" | grep -v -e '^ninja: no work to do' -e '^$$' || true
	@cd $(CONSOLE) && if ctest --output-on-failure --timeout 600 -j2 > ctest.log 2>&1; then \
	  tail -n 3 ctest.log; \
	else \
	  grep -v -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' ctest.log; exit 1; \
	fi

bench:
	@bench/run.sh

clean:
	@rm -rf build
