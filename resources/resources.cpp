// SPDX-License-Identifier: MIT
// Anchor for the compiled-in resources; the data itself comes from qt_add_resources.
namespace quadrivo {
int resourcesAnchor() { return 0; }
}
