// The window's pictures with words follow the installed language: after
// InstallTranslations("de") the headings and the logo are the German
// pictures, after "en" the English ones again, in one process.

#include <QLabel>

#include <map>

#include "platform/translations.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// The seven headings and the logo, as the window shows them.
const int kWindowPicturesWithWords[] = {res::kBmpKnownValues,     res::kBmpVornCalculation,
                                        res::kBmpSpeedUnits,      res::kBmpTorqueUnits,
                                        res::kBmpPowerUnits,      res::kBmpAnnualOperatingCost,
                                        res::kBmpElectricalInput, res::kBmpLogo};

class PictureLanguage : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        platform::InstallTranslations("en");
    }

    // The picture that the control showing bitmap `id` shows.
    QImage Shown(int id) const {
        const auto& controls = m_dlg->Template().m_controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].m_kind == res::ControlKind::Bitmap && controls[i].m_nImage == id) {
                const auto* label = qobject_cast<const QLabel*>(m_dlg->Controls()[i]);
                return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
                             : QImage();
            }
        }
        return {};
    }

    static QImage Picture(int id) {
        return res::BitmapImage(id).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PictureLanguage, HeadingsAndLogoAreGermanAfterGermanIsInstalledAndEnglishAfterEnglish) {
    std::map<int, QImage> english;
    for (int id : kWindowPicturesWithWords)
        english[id] = Picture(id);

    ASSERT_TRUE(platform::InstallTranslations("de"));
    Start();
    for (int id : kWindowPicturesWithWords) {
        SCOPED_TRACE(id);
        const QImage shown = Shown(id);
        ASSERT_FALSE(shown.isNull());
        EXPECT_NE(shown, english[id]) << "the window shows the English picture";
        EXPECT_EQ(shown, Picture(id)) << "the window shows another picture than the German one";
    }

    ASSERT_TRUE(platform::InstallTranslations("en"));
    Restart();
    for (int id : kWindowPicturesWithWords) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Shown(id), english[id]);
    }
}

} // namespace
} // namespace vorn
