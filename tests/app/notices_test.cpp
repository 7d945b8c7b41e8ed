#include "app/base/language.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/player/screen.h"

namespace ww {
namespace {

using NoticesTest = GameFixture;

TEST_F(NoticesTest, EachFitsItsTextInEveryLanguage) {
  for (const TextLanguage& language : kTextLanguages) {
    Global.LANGUAGE = language.code;
    ApplyTextLanguage();
    for (const std::string id :
         {"AdsLoadFail", "AdsNotYet", "PerMicFirst_And", "PerMicSecond_And"}) {
      SCOPED_TRACE(Global.LANGUAGE + " " + id);
      id.starts_with("Ads") ? app().CreateAdsNoticePop(id) : app().CreatePermissionNoticePop(id);
      RunFor(0.5f);
      EXPECT_THAT(playtest::FindUntidyLabels(), testing::IsEmpty());
      EXPECT_THAT(playtest::ReadTexts(*popups()), testing::Each(testing::Ne("")));
      popups()->Child(0)->Destroy();
      Step();
    }
  }
}

}  // namespace
}  // namespace ww
