// An element of a parsed XML document, which it keeps alive. Document types and outside entities are ignored.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Xml {
 public:
  enum class Ampersands {
    Decoded,
    Literal,  ///< "&amp;" stays those five characters.
  };

  /// The root element. Throws an XmlError for a text that is not XML, or is nested absurdly deep.
  static Xml Parse(std::string_view text, Ampersands ampersands = Ampersands::Decoded);

  std::string_view Name() const;
  /// All of the text inside it, that of its descendants included.
  std::string Text() const;
  /// What stands between its tags, markup and all.
  std::string InnerMarkup() const;

  /// The first child of that name; throws an XmlError when there is none.
  Xml Child(const std::string& name) const;
  /// This element and its descendants, as far as they have that name, in document order.
  std::vector<Xml> FindAll(std::string_view name) const;

 private:
  struct Place;
  explicit Xml(const Place& place);

  std::shared_ptr<const Place> place;
};

}  // namespace platform
