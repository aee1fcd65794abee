/*
 * Creates and frees the cell that a Referent shares with its references, and raises their errors.
 */
#include "engine/core/ref.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/list.h"
#include "engine/core/strings.h"

namespace engine {

Lifeline::~Lifeline() {
  // The last holder frees the cell, so it can outlast its referent.
  if (cell && --cell->holders == 0) delete cell;
}

Referent::Referent() { life.cell = new Lifeline::Cell; }

// Marks the cell dead before the member `life` gives up its hold.
Referent::~Referent() { CutLifeline(); }

void ThrowEmptyReference(const std::type_info& type) {
  throw std::logic_error(fmt::format("Used an empty or dead reference to {}", ShortTypeName(type)));
}

void ThrowOutOfRange(long index, long size) {
  throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, size));
}

}  // namespace engine
