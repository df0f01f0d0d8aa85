#pragma once
// The program: the sixteen forms in their creation order and the unit-level variables they
// share. Forms reach each other through it; nothing of the program is global, so every test
// builds a fresh one.

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/fcriterio.hpp"
#include "dialogs/fmunlist.hpp"
#include "dialogs/fnivel.hpp"
#include "dialogs/fordem.hpp"
#include "dialogs/fprod.hpp"
#include "dialogs/fuflist.hpp"
#include "dialogs/fvaria.hpp"
#include "kit/application.hpp"
#include "request/catalogue.hpp"
#include "result/fgrafico.hpp"
#include "result/fresultado.hpp"
#include "shell/form1.hpp"
#include "shell/form2.hpp"
#include "shell/form4.hpp"
#include "shell/form7.hpp"
#include "shell/form9.hpp"
#include "shell/froteiro.hpp"
#include "shell/fundo2.hpp"

namespace qav94::program {

// Entries of the result-column map and of the saved column widths: one per catalogue name.
using request::kCatalogueSize;

class Program {
 public:
  // startDirectory: the directory the program was started in, as program text (Windows-1252).
  // Sets the title and creates the forms; Application::run() then shows the main form.
  Program(kit::Application& application, std::string startDirectory);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  kit::Application& application() const { return application_; }
  const std::string& startDirectory() const { return startDirectory_; }

 private:
  // Declared first: the forms are built with the application.
  kit::Application& application_;
  std::string startDirectory_;

 public:
  // Unit-level variables, zero or empty at start.
  std::int16_t NivelMunicipal = 0;  // 1: the query reads the municipal table
  std::uint8_t ModoUF = 0;          // what the state list adds: 0 state totals, 1 all municipalities
  std::int16_t ContaUF = 0;         // the state list's count of additions
  std::string DirInicial;
  std::string LinhaCampos1, LinhaCampos2, LinhaCampos3, LinhaCampos4;
  std::string LinhaWhere;
  std::string CamposOrdem;
  request::CatalogueIndexes IndiceCatalogo{};                  // result column -> catalogue index, 99 = none
  std::array<std::uint8_t, kCatalogueSize> TamanhoCatalogo{};  // catalogue index -> saved width

  // The forms, in creation order; the first is the main form.
  TForm9 Form9;
  TForm4 Form4;
  Tfundo2 fundo2;
  TFNIVEL FNIVEL;
  TFVARIA FVARIA;
  TFROTEIRO FROTEIRO;
  TForm7 Form7;
  TFCRITERIO FCRITERIO;
  TFUFLIST FUFLIST;
  TForm1 Form1;
  Tfmunlist fmunlist;
  TForm2 Form2;
  TFprod Fprod;
  Tfgrafico fgrafico;
  TFORDEM FORDEM;
  TFRESULTADO FRESULTADO;
};

}  // namespace qav94::program
