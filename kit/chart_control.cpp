/*
 * Takes chart operations by property number, checks them, applies them and then passes them to the
 * platform. Values go into a pending copy of the content between an open and a close operation,
 * and closing moves that copy into what is shown. Texts and scale settings go to whichever of the
 * two is current, while the settings are changed directly. A refused operation throws before the
 * platform hears of it.
 */
#include "kit/chart_control.hpp"

#include <algorithm>

#include "kit/application.hpp"
#include "kit/error.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {

namespace {

std::string numbered(std::string_view what, int number) { return std::string(what) + " " + std::to_string(number); }

[[noreturn]] void refuse(const std::string& control, const std::string& reason) {
  throw Error(text::ansi("Gráfico ") + control + ": " + reason);
}

// Hands out the value only if the variant holds exactly T; nothing is converted, so an integer
// given for a float property is refused.
template <class T>
T valueOf(const std::string& control, int property, const ChartValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  refuse(control, text::ansi(numbered("valor de tipo errado para a propriedade", property)));
}

// Sizes the per-series and per-point texts to new counts, keeping those that still fit.
void fitTexts(ChartContent& content) {
  content.seriesTexts.resize(static_cast<std::size_t>(content.seriesCount));
  content.pointNumbers.resize(static_cast<std::size_t>(content.pointCount));
  content.pointNames.resize(static_cast<std::size_t>(content.pointCount));
}

}  // namespace

TChartControl::TChartControl(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Chart) {}

void TChartControl::setSettings(ChartSettings settings) { assign(settings_, std::move(settings), Change::Style); }

void TChartControl::set(int property, int element, ChartValue value) {
  // Copied before the switch, because the text cases move the value away and the platform still
  // needs it afterwards.
  const ChartOperation operation{property, element, value};
  switch (property) {
    case kChartOpenValues:
      openValues(valueOf<std::int32_t>(name(), property, value));
      break;
    case kChartThisSerie: {
      const auto series = valueOf<std::int32_t>(name(), property, value);
      // Checked before the range, since the pending series count means something only while a
      // block is open.
      if (!open_) refuse(name(), text::ansi("a série só é escolhida com o bloco de valores aberto"));
      if (series < 0 || series >= pending_.seriesCount) refuse(name(), text::ansi(numbered("não há a série", series)));
      thisSerie_ = series;
      break;
    }
    case kChartValue:
      setValue(element, valueOf<float>(name(), property, value));
      break;
    case kChartCloseValues:
      // The value is not used; the call only refuses one that is not an integer.
      valueOf<std::int32_t>(name(), property, value);
      closeValues();
      break;
    case kChartScale:
      setScale(element, valueOf<float>(name(), property, value));
      break;
    case kChartPointNumber:
    case kChartPointName:
    case kChartSeriesText:
      setText(property, element, valueOf<std::string>(name(), property, std::move(value)));
      break;
    case kChartTypeFlags: {
      // Changing a copy and handing it to setSettings sends a single field through the same change
      // report as a full replacement.
      ChartSettings changed = settings_;
      changed.pType = valueOf<std::int32_t>(name(), property, value);
      setSettings(std::move(changed));
      break;
    }
    case kChartLeftGap: {
      ChartSettings changed = settings_;
      changed.LeftGap = valueOf<std::int32_t>(name(), property, value);
      setSettings(std::move(changed));
      break;
    }
    default:
      refuse(name(), text::ansi(numbered("propriedade desconhecida", property)));
  }
  application().platform().chartOperation(*this, operation);
}

void TChartControl::openValues(std::int32_t counts) {
  const int series = counts & 0xFFFF;
  // For example, 0x00030002 gives 2 series of 3 points, so 6 values. The mask after the shift
  // matters from 32768 points up, where the count is negative and the shift would bring in sign
  // bits.
  const int points = (counts >> 16) & 0xFFFF;
  if (series == 0 || points == 0) refuse(name(), text::ansi("um bloco de valores precisa de séries e de pontos"));
  // A block left open is dropped: the new one starts from what is shown.
  pending_ = shown_;
  pending_.seriesCount = series;
  pending_.pointCount = points;
  pending_.values.assign(static_cast<std::size_t>(series) * static_cast<std::size_t>(points), 0.0f);
  // The texts copied from the shown chart survive where the new counts still have room for them;
  // added places start empty.
  fitTexts(pending_);
  // Written places are tracked apart from the values, because 0.0 is a valid value and cannot mark
  // a gap.
  written_.assign(pending_.values.size(), false);
  open_ = true;
  thisSerie_ = 0;
}

void TChartControl::setValue(int point, float value) {
  if (!open_) refuse(name(), text::ansi("valor fora de um bloco de valores"));
  if (point < 0 || point >= pending_.pointCount) refuse(name(), text::ansi(numbered("não há o ponto", point)));
  // Values lie series after series: with 3 points per series, point 2 of series 1 is at 1 * 3 + 2
  // = 5.
  const std::size_t at = static_cast<std::size_t>(thisSerie_) * static_cast<std::size_t>(pending_.pointCount) +
                         static_cast<std::size_t>(point);
  pending_.values[at] = value;
  written_[at] = true;
}

void TChartControl::closeValues() {
  if (!open_) refuse(name(), text::ansi("não há bloco de valores aberto"));
  const auto missing = std::find(written_.begin(), written_.end(), false);
  if (missing != written_.end()) {
    // Undoes the index made in setValue: with 3 points per series, index 5 is point 5 % 3 = 2 of
    // series 5 / 3 = 1. The block stays open after this refusal, so the missing value can still be
    // written.
    const auto at = static_cast<int>(missing - written_.begin());
    refuse(name(), text::ansi("falta o valor do ponto " + std::to_string(at % pending_.pointCount) + " da série " +
                              std::to_string(at / pending_.pointCount)));
  }
  open_ = false;
  // The content is moved before notify, so observers that read content() see the finished chart.
  shown_ = std::move(pending_);
  pending_ = {};
  written_.clear();
  notify(Change::Items);
}

void TChartControl::discardValues() {
  open_ = false;
  pending_ = {};
  written_.clear();
}

void TChartControl::setText(int property, int element, std::string text) {
  ChartContent& content = target();
  std::vector<std::string>& texts = property == kChartSeriesText  ? content.seriesTexts
                                    : property == kChartPointName ? content.pointNames
                                                                  : content.pointNumbers;
  // The arrays are sized only by openValues, so until a first block has closed, a text written
  // outside a block is refused for every element.
  if (element < 0 || element >= static_cast<int>(texts.size())) {
    refuse(name(), text::ansi(numbered(property == kChartSeriesText ? "não há a série" : "não há o ponto", element)));
  }
  texts[static_cast<std::size_t>(element)] = std::move(text);
  targetChanged();
}

void TChartControl::setScale(int element, float value) {
  ChartContent& content = target();
  if (element == kChartScaleTop) {
    content.scaleTop = value;
  } else if (element == kChartScaleStep) {
    content.scaleStep = value;
  } else {
    refuse(name(), text::ansi(numbered("a escala não tem o elemento", element)));
  }
  targetChanged();
}

void TChartControl::targetChanged() {
  // Inside a block nothing visible has changed yet; closeValues sends one notification for all of
  // it.
  if (!open_) notify(Change::Items);
}

}  // namespace qav94::kit
