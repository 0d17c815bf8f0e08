# SPDX-License-Identifier: MIT
# The Debian 12 packages of the lighter commands, sourced by them; the test
# command installs everything (scripts/install-deps.sh without arguments).
# Building the program alone:
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev)
# and making the Debian package of it (dpkg-buildflags, dpkg-shlibdeps; file for cpack):
package_packages=(dpkg-dev file)
# and running the window: Qt's platform plugins and the fonts it asks for.
window_packages=(qt6-qpa-plugins fonts-ipafont-gothic fonts-liberation2 fonts-dejavu-core fontconfig)
# and testing the package (scripts/test-package.sh): lintian, and a display of
# its own for the installed window.
package_test_packages=(lintian xvfb xauth xdotool xclip)
