/*
 * Holds the text of the presentation window as two constant tables and turns either one into the
 * list of strings a caller shows. Indentation is kept as counts of tabs and blanks beside the
 * words, so the layout can be read and changed without counting spaces inside literals. Both page
 * functions pass their table through build, which makes a fresh vector on each call and keeps no
 * state.
 */
#include "shell/presentation_pages.hpp"

#include <span>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::program {

namespace {

// A line is its leading white space, tabs first, then its text (trailing blanks included).
struct PageLine {
  // Neither count may be negative: build casts both to an unsigned size, so -1 would ask for an
  // enormous string and throw.
  int tabs;
  int blanks;
  std::string_view text;  // UTF-8 source text
};

// One string comes out for each entry, in table order, so an entry with empty text still takes up
// a line: {0, 5, ""} gives five blanks and {0, 0, ""} an empty string.
std::vector<std::string> build(std::span<const PageLine> page) {
  std::vector<std::string> lines;
  lines.reserve(page.size());
  for (const PageLine& line : page) {
    // The tabs go before the blanks, so {1, 6, "Este"} becomes a tab, six blanks and the word.
    // Only the text needs converting, as tabs and blanks are plain ASCII.
    lines.push_back(std::string(static_cast<std::size_t>(line.tabs), '\t') +
                    std::string(static_cast<std::size_t>(line.blanks), ' ') + text::ansi(line.text));
  }
  return lines;
}

// The entries without text after the last paragraph are part of the page too; removing them
// shortens the list that presentationPage1 returns.
constexpr PageLine kPage1[] = {
    {1, 31, ""},
    {0, 63, "APRESENTAÇÃO"},
    {0, 0, ""},
    {1, 6, "Este sistema foi desenvolvido para o ambiente WINDOWS, com uma ferramenta de "},
    {0, 7, "programação visual, pela equipe técnica do Centro de Estatísticas Agropecuárias."},
    {0, 5, ""},
    {1, 6, "Este sistema oferece ao usuário a  possibilidade de  recuperação de  in-"},
    {0, 6, "formações da SAFRALIS de 1994, por três níveis geográficos, "},
    {0, 6, "BRASIL, UNIDADE DA FEDERAÇÃO E MUNICÍPIO, para estas recuperações      são "},
    {0, 6, "permitidas alguns  tipos de seleções:"},
    {3, 0, ""},
    {1, 6, "Seleção de Variáveis - possibilita ao usuário escolher as variáveis para  "},
    {0, 59, "sua recuperação."},
    {0, 0, ""},
    {0, 21, "Seleção de Produtos - possibilita ao usuário escolher os produtos  para  "},
    {0, 59, "sua recuperação. "},
    {0, 1, ""},
    {1, 6, "Seleção de Critérios - possibilita ao usuário fazer filtros       necessários  "},
    {0, 58, "para sua recuperação. O número máximo de filtros "},
    {0, 58, "permitido são 4(quatro). "},
    {0, 3, ""},
    {1, 6, ""},
    {0, 8, ""},
    {0, 0, ""},
    {1, 4, ""},
    {0, 0, ""},
};

// Continues the list of selections begun on the first page, with the same indentation of 21 for
// its heading line.
constexpr PageLine kPage2[] = {
    {0, 17, ""},
    {0, 0, ""},
    {0, 21, "Seleção de Variáveis de Ordenação - possibilita ao usuário escolher    as "},
    {0, 81, "variáveis de ordenação ascendente"},
    {0, 81, "ou  descendente,  pelas  quais   sua "},
    {0, 81, "recuperação será visualizada. "},
    {0, 81, "O  número  máximo  de  variáveis de "},
    {0, 81, "ordenação são 20.                   "},
    {0, 39, ""},
    {1, 6, "Este Sistema permite também, gravar e/ou imprimir o resultado das con- "},
    {0, 22, "sultas realizadas."},
    {0, 0, ""},
    {1, 5, "Gravação - Nesta opção serão gravados dois arquivos ASCII, um      com  "},
    {0, 39, "extensão TXT(dados),  e o outro com a extenção  LAY(estrutu-  "},
    {0, 39, "ra do arquivo de dados)."},
    {0, 0, ""},
    {0, 21, "Gráfico - Nesta opção o usuário poderá ter uma representação gráfica de "},
    {0, 35, "uma área definida  dentro do resultado de sua consulta."},
    {0, 15, ""},
    {1, 5, "Impressão - Nesta opção será impresso o resultado de sua consulta."},
    {0, 0, ""},
};

}  // namespace

std::vector<std::string> presentationPage1() { return build(kPage1); }

std::vector<std::string> presentationPage2() { return build(kPage2); }

}  // namespace qav94::program
