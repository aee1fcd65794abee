// simmora-baker: turns one SVG sheet or one font into texture pages and an index, or draws one sprite as an icon.
// The build runs it.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/baker/bake.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool large = args.size() == 4 && args[3] == "--large";
  try {
    if (args.size() == 3 && args[0] == "sheet") {
      for (const std::string& warning : baker::BakeSheet(args[1], args[2])) std::cerr << warning << '\n';
    } else if ((args.size() == 3 || large) && args[0] == "font") {
      baker::BakeFont(args[1], args[2], large);
    } else if (args.size() == 5 && args[0] == "icon") {
      baker::BakeIcon(args[1], args[2], std::stoi(args[3]), args[4]);
    } else {
      std::cerr << "usage: simmora-baker sheet SHEET.svg FOLDER\n"
                   "       simmora-baker font FONT.ttf INDEX.font [--large]\n"
                   "       simmora-baker icon SHEET.svg SPRITE PIXELS ICON.png\n";
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
