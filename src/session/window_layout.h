// SPDX-License-Identifier: MIT
#pragma once

namespace quadrivo {

// The window's client area as designed [pixels]: the picture then has its designed 644 × 696.
constexpr int kDesignClientWidth = 969;
constexpr int kDesignClientHeight = 746;
// The layout the picture's size follows from [pixels]: the input panel left of the picture, the
// tool bar below, the scroll box's frame around both. The headless run sizes its picture by it.
constexpr int kPanelWidth = 321;
constexpr int kToolBarHeight = 46;
constexpr int kScrollBoxFrame = 2;

} // namespace quadrivo
