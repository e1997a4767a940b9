#pragma once

#include <string_view>

class QFont;

namespace platform {

// The program's one font, the bold bitmap-style system font at 16 pixels,
// loaded from its file on first use. When the file cannot be loaded a bold
// sans-serif font of similar size stands in for it. Glyphs are drawn without
// antialiasing and without kerning. Needs the application object.
const QFont& SystemFont();

// The advance width of `text` in the system font, in pixels; the text is taken
// byte by byte, one character per byte.
int TextWidth(std::string_view text);

// The height of a line of text in the system font: ascent plus descent.
int TextHeight();

}  // namespace platform
