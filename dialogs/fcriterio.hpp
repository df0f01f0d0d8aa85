#pragma once
// The criteria dialog: up to four conditions "measure of a product, operator, number", built in
// three stages and adopted into the display lines (ListBox1) and the fragments the query uses
// (ListBox4, hidden).

#include "dialogs/criterion_texts.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/edit.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/mask_edit.hpp"

namespace qav94::program {

class Program;

class TFCRITERIO : public kit::Form {
 public:
  explicit TFCRITERIO(Program& program);

  using Stage = CriterionStage;
  // The builder's stage: which picker is shown and what the copy button copies.
  Stage EtapaCriterio = Stage::Variable;

  void FormActivate() override;
  void Button8Click();   // "Variáveis"
  void Button3Click();   // "Op.  de  comparação"
  void Button4Click();   // "Valor"
  void ListBox2Click();  // description and unit of the highlighted variable
  void ListBox5Click();  // description of the highlighted operator
  void Button2Click();   // copy the picked item into the expression row
  void Button11Click();  // "Confirma": adopt the expression
  void Button5Click();   // remove the highlighted criterion
  void Button6Click();   // remove all criteria
  void BitBtn1Click();   // OK
  void BitBtn2Click();   // CANCELA
  void BitBtn3Click();   // AJUDA

  kit::Label Label1{*this, "Label1"};
  kit::Image Image3{*this, "Image3"};  // left pointer: the next stage button
  kit::Button Button8{*this, "Button8"};
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::Image Image2{*this, "Image2"};  // top pointer: the picker or "Confirma"
  kit::Label Label7{*this, "Label7"};  // instruction of the stage
  // The three pickers share one place; one is visible per stage.
  kit::ListBox ListBox2{*this, "ListBox2"};  // criterion variables
  kit::ListBox ListBox5{*this, "ListBox5"};  // comparison operators
  kit::MaskEdit MaskEdit1{*this, "MaskEdit1"};
  kit::Button Button2{*this, "Button2"};  // copies the picked item into the expression row
  kit::Label Label5{*this, "Label5"};
  kit::Edit Edit3{*this, "Edit3"};  // description of the picked item
  kit::Label Label10{*this, "Label10"};
  kit::Edit Edit6{*this, "Edit6"};  // unit of the picked variable
  kit::Label Label6{*this, "Label6"};
  kit::Edit Edit1{*this, "Edit1"};  // chosen variable
  kit::Label Label8{*this, "Label8"};
  kit::Edit Edit4{*this, "Edit4"};  // chosen operator
  kit::Label Label3{*this, "Label3"};
  kit::Edit Edit2{*this, "Edit2"};  // chosen value
  kit::Label Label2{*this, "Label2"};
  kit::Label Label9{*this, "Label9"};
  kit::Button Button11{*this, "Button11"};  // Confirma
  kit::Label Label4{*this, "Label4"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // criterion display lines
  kit::Button Button5{*this, "Button5"};
  kit::Button Button6{*this, "Button6"};
  kit::Edit Edit5{*this, "Edit5"};           // column name of the chosen variable (hidden)
  kit::ListBox ListBox4{*this, "ListBox4"};  // criterion fragments (hidden)
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::Image Image1{*this, "Image1"};

 private:
  void enterStage(Stage stage);
  // The state of activation, confirm and remove-all: nothing copied, the stage buttons and
  // "Confirma" unusable until the copies make them so.
  void resetExpression();
  void showLogicalOperator();

  Program& program_;
};

}  // namespace qav94::program
