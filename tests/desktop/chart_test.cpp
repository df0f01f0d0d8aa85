// The chart window on the desktop: a range of the Acre result drawn with QtCharts, the chart
// window usable beside the result window, and its picture saved or copied for a report.

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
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

// Charts of many rows: every bar a pixel wide or more, or a line per series once bars cannot be
// told apart; point texts thinned so none is cut to a mark; the series texts whole; the plot as
// tall as with the Acre rows.
TEST_F(ChartTest, ChartsOfManyRowsDrawEveryValueWithLegibleTexts) {
  struct Case {
    const char* name;
    int rows, columns;
    bool bars;
  };
  const Case cases[] = {
      {"chart-51-rows", 51, 3, true},
      {"chart-5000-rows", 5000, 3, false},
      {"chart-10-series", 200, 10, false},
      {"chart-65535-rows", 65535, 1, false},
  };
  runProgram([&] {
    goToToolbar();
    chooseRequest(3);
    whileResultShows([&] {
      kit::StringGrid& grid = program.FRESULTADO.StringGrid1;
      ASSERT_GE(grid.colCount(), 13);
      // The plot's height beside the Acre rows: the texts under it have the same room.
      chart({3, 2, 5, grid.rowCount() - 1});
      ASSERT_TRUE(waitUntil([this] { return !chartView().chart()->series().isEmpty(); }));
      const double acreHeight = chartView().chart()->plotArea().height();

      const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (int row = 2; row < grid.rowCount(); ++row) all.push_back(grid.cell(2, row));
        return all;
      }();
      grid.setRowCount(2 + 65535);
      for (int row = 2; row < grid.rowCount(); ++row) {
        grid.setCell(2, row, names[static_cast<std::size_t>(row - 2) % names.size()]);
        for (int col = 3; col < 13; ++col) grid.setCell(col, row, std::to_string((row * 7 + col * 13) % 1000));
      }
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart({3, 2, 3 + c.columns - 1, 2 + c.rows - 1});
        ASSERT_TRUE(waitUntil([&] {
          const auto series = chartView().chart()->series();
          return !series.isEmpty() && (c.bars ? series.constFirst()->type() == QAbstractSeries::SeriesTypeBar
                                              : series.size() == c.columns &&
                                                    series.constFirst()->type() == QAbstractSeries::SeriesTypeLine);
        }));
        QChart& drawn = *chartView().chart();
        saveScreenshot(windowOf(program.fgrafico), QString::fromLatin1(c.name));
        const QRectF plot = drawn.plotArea();
        EXPECT_GE(plot.height(), acreHeight - 4);

        if (c.bars) {
          // At least a pixel a bar.
          EXPECT_GE(plot.width() * static_cast<QBarSeries*>(drawn.series().constFirst())->barWidth() /
                        (c.rows * c.columns),
                    1.0);
        } else {
          // Each line reaches the least and the largest value of its column.
          for (int s = 0; s < c.columns; ++s) {
            const auto& line = static_cast<QLineSeries&>(*drawn.series()[s]);
            double least = 1e9, largest = -1e9;
            for (int row = 2; row < 2 + c.rows; ++row) {
              least = std::min(least, std::stod(grid.cell(3 + s, row)));
              largest = std::max(largest, std::stod(grid.cell(3 + s, row)));
            }
            double lineLeast = 1e9, lineLargest = -1e9;
            for (const QPointF& point : line.points()) {
              lineLeast = std::min(lineLeast, point.y());
              lineLargest = std::max(lineLargest, point.y());
            }
            EXPECT_EQ(lineLeast, least);
            EXPECT_EQ(lineLargest, largest);
          }
        }

        // Point texts that fit side by side, each with its number.
        const auto axes = drawn.axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        QStringList texts;
        if (auto* marks = qobject_cast<QCategoryAxis*>(axes.constFirst())) {
          texts = marks->categoriesLabels();
        } else {
          texts = static_cast<QBarCategoryAxis*>(axes.constFirst())->categories();
        }
        const QFontMetricsF metrics(axes.constFirst()->labelsFont());
        EXPECT_GE(texts.size(), 10);
        EXPECT_LE(static_cast<double>(texts.size()) * metrics.height(), plot.width());
        // Each text names its point, evenly spaced: "<number> <name>", whole or cut at its end.
        std::vector<int> numbers;
        for (const QString& text : texts) {
          numbers.push_back(text.section(QLatin1Char(' '), 0, 0).toInt());
          const int point = numbers.back() - 1;
          ASSERT_TRUE(point >= 0 && point < c.rows) << text.toStdString();
          const QString name = toQString(grid.cell(2, 2 + point)).trimmed();
          const QString shown = text.section(QLatin1Char(' '), 1);
          EXPECT_TRUE(name.startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown)) << text.toStdString();
        }
        EXPECT_LE(numbers.front(), c.rows / texts.size() + 1);
        // None of them cut down to a mark on screen.
        for (QGraphicsItem* item : chartView().scene()->items()) {
          const auto* shown = qgraphicsitem_cast<QGraphicsTextItem*>(item);
          if (shown != nullptr && shown->isVisible()) {
            const QString text = shown->toPlainText();
            EXPECT_FALSE(text == QChar(0x2026) || text == QStringLiteral("...")) << "a text cut to a mark";
          }
        }
        for (std::size_t i = 2; i + 1 < numbers.size(); ++i)
          EXPECT_EQ(numbers[i] - numbers[i - 1], numbers[1] - numbers[0]);

        // Every series text whole in the legend.
        const QRectF legend = drawn.legend()->geometry();
        double widest = 0;
        for (QLegendMarker* marker : drawn.legend()->markers()) {
          widest = std::max(widest, QFontMetricsF(drawn.legend()->font()).horizontalAdvance(marker->label()));
        }
        EXPECT_EQ(drawn.legend()->markers().size(), c.columns);
        if (drawn.legend()->alignment() == Qt::AlignRight) {
          EXPECT_GE(legend.width(), widest);
        }
      }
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
  // The file and the cause the system gave, in the user's language.
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("no-such-folder/grafico.png: arquivo ou diretório inexistente.")))
      << boxes[0].toStdString();
  EXPECT_EQ(boxIcons[0], QMessageBox::Warning);
}

// The picture is written in the format its name's extension names; a name whose extension
// names none gets the chosen type's.
TEST_F(ChartTest, TheImageIsWrittenInTheFormatItsExtensionNames) {
  struct Case {
    const char* typed;
    const char* filter;
    const char* written;
    QByteArray start;  // the format's first bytes
  };
  const Case cases[] = {
      {"grafico.jpg", "Imagem PNG (*.png)", "grafico.jpg", QByteArray("\xFF\xD8\xFF")},
      {"grafico.BMP", "Imagem PNG (*.png)", "grafico.BMP", QByteArray("BM")},
      {"grafico.PNG", "Imagem SVG (*.svg)", "grafico.PNG", QByteArray("\x89PNG")},
      {"relatorio.2024", "Imagem PNG (*.png)", "relatorio.2024.png", QByteArray("\x89PNG")},
      {"relatorio.2024", "Imagem SVG (*.svg)", "relatorio.2024.svg", QByteArray("<?xml")},
  };
  runProgram([&] {
    goToToolbar();
    chooseRequest(1);
    whileResultShows([&] {
      chart({3, 2, 4, 3});
      for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        saveImage(folder.filePath(QString::fromLatin1(c.typed)), QString::fromLatin1(c.filter));
        QFile written(folder.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith(c.start));
      }
      EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("relatorio.2024"))));
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

}  // namespace
}  // namespace qav94::desktop::test
