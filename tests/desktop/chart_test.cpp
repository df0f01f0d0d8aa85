// The chart window on the desktop: a range of the Acre result drawn with QtCharts, the chart
// window usable beside the result window, and its picture saved or copied for a report.

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLegendMarker>
#include <QValueAxis>

#include "query_fixture.hpp"

namespace qav94::desktop::test {
namespace {

class ChartTest : public QueryTest {
 protected:
  // Runs body while the result window of the Acre request shows; the window then closes.
  void whileResultShows(const std::function<void()>& body) {
    QTimer::singleShot(0, [this, body] {
      settle();
      body();
      if (program.FRESULTADO.visible()) clickButton(program.FRESULTADO.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton4);
    settle();
  }

  // Selects the range as a drag over the grid would, and presses "GRÁFICO".
  void chart(kit::Selection range) {
    program.FRESULTADO.StringGrid1.userSelect(range);
    clickButton(program.FRESULTADO.BitBtn5);
    settle();
  }

  // Acre's municipalities with the planted area of three crops grown all over the state.
  void choosePlantedAreas() {
    chooseRequest(0);
    const auto& variables = program.FVARIA.ListBox1.items();
    program.FVARIA.ListBox2.setItems({variables.begin(), variables.begin() + 4});
    for (const std::string& product : program.Fprod.ListBox1.items()) {
      const std::string code = product.substr(54, 3);
      if (code == "504" || code == "620" || code == "621") program.Fprod.ListBox2.add(product);
    }
  }

  QChartView& chartView() { return widgetAs<QChartView>(program.fgrafico.ChartControl1); }

  QAction& action(const QString& text) {
    for (QAction* action : chartView().actions()) {
      if (action->text() == text) return *action;
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    return *chartView().actions().constFirst();
  }

  // Triggers "Salvar imagem..." and answers its dialog with name and filter.
  void saveImage(const QString& name, const QString& filter) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialogFilters = dialog->nameFilters();
      // The type as the user picks it from the list, by the arrow keys.
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      while (types->currentText() != filter && types->currentIndex() + 1 < types->count()) {
        QTest::keyClick(types, Qt::Key_Down);
      }
      ASSERT_EQ(types->currentText(), filter);
      dialog->selectFile(name);
      static_cast<QDialog*>(dialog)->accept();  // protected in QFileDialog; virtual, so its own runs
    });
    action(QStringLiteral("Salvar imagem...")).trigger();
  }

  QStringList dialogFilters;
};

TEST_F(ChartTest, ARangeOfTheAcreResultIsDrawnAsGroupedBarsWithItsTextsAndScale) {
  runProgram([this] {
    goToToolbar();
    choosePlantedAreas();
    whileResultShows([this] {
      const kit::StringGrid& grid = program.FRESULTADO.StringGrid1;
      ASSERT_EQ(grid.colCount(), 6);
      chart({3, 2, 5, grid.rowCount() - 1});
      FormWindow& window = windowOf(program.fgrafico);
      ASSERT_TRUE(window.isVisible());
      ASSERT_TRUE(waitUntil([this] { return !chartView().chart()->series().isEmpty(); }));
      QChart& drawn = *chartView().chart();
      saveScreenshot(window, QStringLiteral("chart"));

      ASSERT_EQ(drawn.series().size(), 1);
      auto& bars = static_cast<QBarSeries&>(*drawn.series().constFirst());
      const int points = grid.rowCount() - 2;
      ASSERT_EQ(bars.count(), 3);
      double largest = 0;
      for (int s = 0; s < 3; ++s) {
        const QBarSet& set = *bars.barSets()[s];
        EXPECT_EQ(set.label(), toQString(grid.cell(3 + s, 0)).trimmed());
        ASSERT_EQ(set.count(), points);
        for (int p = 0; p < points; ++p) {
          EXPECT_DOUBLE_EQ(set.at(p), std::stof(grid.cell(3 + s, 2 + p))) << s << " " << p;
          largest = std::max(largest, set.at(p));
        }
      }
      EXPECT_NE(bars.barSets()[0]->color(), bars.barSets()[1]->color());
      const auto categories = drawn.axes(Qt::Horizontal, &bars);
      ASSERT_EQ(categories.size(), 1);
      const QStringList labels = static_cast<QBarCategoryAxis*>(categories.constFirst())->categories();
      ASSERT_EQ(labels.size(), points);
      EXPECT_EQ(labels.constFirst(), QStringLiteral("1 ") + toQString(grid.cell(2, 2)).trimmed());
      EXPECT_EQ(labels.constLast(),
                QString::number(points) + QLatin1Char(' ') + toQString(grid.cell(2, points + 1)).trimmed());
      const auto scale = drawn.axes(Qt::Vertical, &bars);
      ASSERT_EQ(scale.size(), 1);
      EXPECT_EQ(static_cast<QValueAxis*>(scale.constFirst())->min(), 0);
      EXPECT_NEAR(static_cast<QValueAxis*>(scale.constFirst())->max(), largest + 10, 0.01);
      EXPECT_TRUE(drawn.title().contains(QStringLiteral("SAFRALIS 1994")));
      EXPECT_EQ(drawn.legend()->markers().size(), 3);
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

TEST_F(ChartTest, TheChartWindowIsUsableBesideTheResultAndOutlivesIt) {
  runProgram([this] {
    goToToolbar();
    chooseRequest(1);
    whileResultShows([this] { chart({3, 2, 4, 4}); });
    // The result window has closed; the chart stays.
    EXPECT_TRUE(windowOf(program.fgrafico).isVisible());

    // A second result runs modally while the chart is open: charting again brings the chart
    // window up, and the user can close it.
    whileResultShows([this] {
      chart({3, 2, 6, 3});
      ASSERT_TRUE(waitUntil([this] {
        const auto series = chartView().chart()->series();
        return !series.isEmpty() && static_cast<QBarSeries*>(series.constFirst())->count() == 4;
      }));
      saveScreenshot(windowOf(program.fgrafico), QStringLiteral("chart-second"));
      clickButton(program.fgrafico.BitBtn3);
      EXPECT_FALSE(windowOf(program.fgrafico).isVisible());
      EXPECT_TRUE(windowOf(program.FRESULTADO).isVisible());
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

TEST_F(ChartTest, TheChartIsSavedAsPngOrSvgAndCopied) {
  runProgram([this] {
    goToToolbar();
    chooseRequest(1);
    whileResultShows([this] {
      chart({3, 2, 5, 8});
      ASSERT_TRUE(waitUntil([this] { return !chartView().chart()->series().isEmpty(); }));
      const QSize size = chartView().size();
      EXPECT_EQ(size, QSize(625, 321));

      saveImage(folder.filePath(QStringLiteral("grafico")), QStringLiteral("Imagem PNG (*.png)"));
      EXPECT_EQ(dialogFilters,
                (QStringList{QStringLiteral("Imagem PNG (*.png)"), QStringLiteral("Imagem SVG (*.svg)")}));
      const QImage png(folder.filePath(QStringLiteral("grafico.png")));
      EXPECT_EQ(png.size(), size);

      saveImage(folder.filePath(QStringLiteral("grafico")), QStringLiteral("Imagem SVG (*.svg)"));
      QFile svg(folder.filePath(QStringLiteral("grafico.svg")));
      ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
      const QByteArray text = svg.readAll();
      EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
      EXPECT_TRUE(text.contains("SAFRALIS 1994"));

      action(QStringLiteral("Copiar")).trigger();
      EXPECT_EQ(QGuiApplication::clipboard()->image().size(), size);
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

TEST_F(ChartTest, AnImageThatCannotBeWrittenIsReported) {
  runProgram([this] {
    goToToolbar();
    chooseRequest(1);
    whileResultShows([this] {
      chart({3, 2, 4, 3});
      saveImage(folder.filePath(QStringLiteral("no-such-folder/grafico.png")), QStringLiteral("Imagem PNG (*.png)"));
    });
  });
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("no-such-folder/grafico.png"))) << boxes[0].toStdString();
  EXPECT_EQ(boxIcons[0], QMessageBox::Warning);
}

}  // namespace
}  // namespace qav94::desktop::test
