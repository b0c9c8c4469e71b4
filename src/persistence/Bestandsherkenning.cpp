#include "persistence/Bestandsherkenning.h"

#include "persistence/Kurvelbestand.h"

#include <algorithm>
#include <string_view>

namespace kurvel {

namespace {

bool begintMet(const std::vector<std::uint8_t>& inhoud, std::string_view kop) {
  // As bytes: a char of the header may be negative where the byte is not.
  return inhoud.size() >= kop.size() && std::equal(kop.begin(), kop.end(), inhoud.begin(), [](char a, std::uint8_t b) {
           return static_cast<std::uint8_t>(a) == b;
         });
}

// An XML document whose first kilobyte names an svg element.
bool isSvg(const std::vector<std::uint8_t>& inhoud) {
  std::size_t i = begintMet(inhoud, "\xEF\xBB\xBF") ? 3 : 0;
  while (i < inhoud.size() && (inhoud[i] == ' ' || inhoud[i] == '\t' || inhoud[i] == '\r' || inhoud[i] == '\n'))
    ++i;
  if (i >= inhoud.size() || inhoud[i] != '<')
    return false;
  const std::string_view kop(reinterpret_cast<const char*>(inhoud.data()) + i,
                             std::min<std::size_t>(inhoud.size() - i, 1024));
  return kop.find("<svg") != std::string_view::npos;
}

} // namespace

std::string herkende_soort(const std::vector<std::uint8_t>& inhoud) {
  if (begintMet(inhoud, "%PDF-"))
    return "een PDF-document";
  if (begintMet(inhoud, "\x89PNG\r\n\x1A\n"))
    return "een PNG-afbeelding";
  if (isSvg(inhoud))
    return "een SVG-afbeelding";
  if (!inhoud.empty() && inhoud.size() % 4 == 0 && decodeer(inhoud).ok())
    return "een kurvelbestand";
  return {};
}

} // namespace kurvel
