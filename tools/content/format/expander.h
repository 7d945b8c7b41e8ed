// From the template format of docs/templates.md to the compiled form of
// engine/templates/templates.h. The results still know their files and lines. Errors are
// DataErrors.
#pragma once

#include <string>

#include "engine/core/data.h"
#include "tools/content/sources.h"

namespace ww {

// Whether a resource's path is that of a template or a scene.
bool IsTemplatePath(std::string_view path);
// A file that is marked `abstract`, or has a parameter without a default, is only for others' use.
bool IsOnlyForUse(const Data& file);

// `path` is the resource's, such as "Prefabs/Cast/Cat".
Data CompileTemplate(const Data& file, const std::string& path, Sources& sources);
// Any other file: a controller, the palette. It may have `let` and `import`.
Data CompileLooseFile(const Data& file, Sources& sources);

}  // namespace ww
