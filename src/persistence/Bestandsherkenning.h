#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kurvel {

// What a file's content shows it to be, in the words of a message ("een
// PDF-document"), whatever its name or the dialog's filter said: an SVG
// image, a PDF document, a PNG image or a curve file. Empty when it is none
// of these.
std::string herkende_soort(const std::vector<std::uint8_t>& inhoud);

} // namespace kurvel
