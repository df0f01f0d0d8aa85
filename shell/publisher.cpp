/*
 * Supplies the institution's two texts, converted from the UTF-8 source on each call.
 */
#include "shell/publisher.hpp"

#include "text/encoding.hpp"

namespace qav94::program {

std::string publisherName() { return text::ansi("CENTRO DE ESTATÍSTICAS AGROPECUÁRIAS"); }

std::string publisherNotice() { return text::ansi("Publicação do Centro de Estatísticas Agropecuárias"); }

}  // namespace qav94::program
