#include "tests/engine/animation/animation_fixture.h"

#include "engine/resources/resources.h"
#include "tools/content/yaml.h"

namespace ww {

WW_COMPONENT(CallLog);

void AnimationFixture::Provide(const std::string& path, const std::string& yaml) {
  Service<Resources>().Provide(path, ParseYaml(yaml, path));
}

}  // namespace ww
