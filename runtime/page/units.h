#pragma once
// Conversions the page layer shares: twips to logical pixels, stored colours to Qt colours,
// stored fonts to Qt fonts.

#include <QColor>
#include <QFont>
#include <cstdint>

#include "runtime/description/description.h"

namespace forms {

constexpr int kTwipsPerPixel = 15;

inline int toPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

// &H00BBGGRR, or &H800000nn for the system colour nn, as the current palette gives it.
QColor toQColor(std::uint32_t colour);

// System colours a control uses when it stores none.
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kButtonText = 0x80000012;
constexpr std::uint32_t kWindowText = 0x80000008;
constexpr std::uint32_t kWindowBackground = 0x80000005;

QFont toQFont(const FontSpec& spec);
// The font of a page that stores none: "MS Sans Serif" 8.25.
QFont defaultFont();

}  // namespace forms
