#include "ui/fonts.h"

#include <array>

namespace mevrano {
namespace {

struct FontMapping {
    const char* requested;
    const char* installed;  // from Debian's fonts-nanum packages
};

// Proportional faces map to NanumGothic, fixed-pitch ones to NanumGothicCoding,
// whose Hangul is exactly two columns wide so aligned labels stay aligned.
constexpr std::array kFontMap{
    FontMapping{"굴림", "NanumGothic"},
    FontMapping{"굴림체", "NanumGothicCoding"},
    FontMapping{"돋움체", "NanumGothicCoding"},
    FontMapping{"MS Sans Serif", "NanumGothic"},
};

constexpr const char* kFallbackFamily = "NanumGothic";

}  // namespace

QString InstalledFamily(const QString& requestedFamily) {
    for (const FontMapping& mapping : kFontMap)
        if (requestedFamily == QString::fromUtf8(mapping.requested))
            return QString::fromUtf8(mapping.installed);
    return QString::fromUtf8(kFallbackFamily);
}

QFont WindowFont(const QString& requestedFamily, int pixelHeight, bool bold) {
    QFont font(InstalledFamily(requestedFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace mevrano
