// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <array>

namespace mevrano {
namespace {

// Debian's Korean faces by kind: fonts-nanum(-coding), then fonts-noto-cjk,
// then fonts-unfonts-core, whose Hangul is full-width in every face.
constexpr std::array kFixedPitchFaces{"NanumGothicCoding", "Noto Sans Mono CJK KR", "UnDotum"};
constexpr std::array kProportionalFaces{"NanumGothic", "Noto Sans CJK KR", "UnDotum"};

// Compared whole and case-sensitively, so "굴림" does not match "굴림체" and gets the proportional
// chain.
constexpr std::array kFixedPitchRequests{"굴림체", "돋움체"};

template <std::size_t N>
QStringList Families(const std::array<const char*, N>& faces) {
    QStringList families;
    // The array elements are plain char pointers, so the conversion names UTF-8 explicitly instead
    // of relying on the locale.
    for (const char* face : faces) families << QString::fromUtf8(face);
    return families;
}

}  // namespace

bool IsFixedPitchFamily(const QString& requestedFamily) {
    for (const char* request : kFixedPitchRequests)
        if (requestedFamily == QString::fromUtf8(request)) return true;
    return false;
}

QStringList FamilyChain(const QString& requestedFamily) {
    return IsFixedPitchFamily(requestedFamily) ? Families(kFixedPitchFaces) : Families(kProportionalFaces);
}

QFont WindowFont(const QString& requestedFamily, int pixelHeight, bool bold) {
    const bool fixedPitch = IsFixedPitchFamily(requestedFamily);
    QFont font;
    // FamilyChain makes the same fixed-pitch test as above, so the faces, the style hint and the
    // pitch flag agree.
    font.setFamilies(FamilyChain(requestedFamily));
    font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    font.setFixedPitch(fixedPitch);
    // Pixels, not points: the windows are laid out in pixels, and a point size would vary with the
    // screen's resolution. The height must be above zero, or Qt ignores it.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace mevrano
