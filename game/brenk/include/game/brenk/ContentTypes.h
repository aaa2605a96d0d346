#pragma once

#include <string_view>

namespace Mirrowick::Brenk {
/// The list of the game's authored templates: {"templates": {"<template name>": "<resource name>", ...}}.
inline constexpr std::string_view CONTENT_TEMPLATES_RESOURCE = "Templates/ContentTemplates";

/// Registers the brick models, the engine components the authored content carries and every template of the
/// content list (a list that does not load registers none, with a warning).
void RegisterContentTypes();
} // namespace Mirrowick::Brenk
