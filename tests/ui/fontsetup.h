#pragma once

// The two fonts the program may draw its texts in at 100 %, for tests that run once in each:
// the bitmap sans serif (skipped where it is not installed) and Liberation Sans, each set as the
// application's font at 8 pt for the test and the font before it given back after.

#include "common/ui/fonts.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <string>

namespace vorneta::test {

class FontSetup : public testing::TestWithParam<bool>
{
protected:
    bool bitmapFont() const { return GetParam(); }

    void SetUp() override
    {
        saved_ = QApplication::font();
        QFont font;
        if (bitmapFont()) {
            const QString family = loadBitmapSansSerif();
            if (family.isEmpty())
                GTEST_SKIP() << "the bitmap sans-serif font is not installed";
            font = QFont(family);
        } else {
            font = QFont(QStringLiteral("Liberation Sans"));
        }
        font.setPixelSize(11);
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

inline std::string fontSetupName(const testing::TestParamInfo<bool> &info)
{
    return info.param ? "BitmapSansSerif" : "LiberationSans";
}

}  // namespace vorneta::test
