#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "desktop/windows_path.hpp"
#include "desktop_fixture.hpp"

namespace qav94::desktop::test {
namespace {

const char* const helpText =
    "# ajuda de teste\n"
    "@topic ajuda Sistema da SAFRALIS\n"
    "Veja [[NIVEL|Nível geográfico]] e [[NADA|um tópico que falta]].\n"
    "\n"
    "Segundo parágrafo.\n"
    "@topic NIVEL Nível geográfico\n"
    "Escolha os itens <geográficos> & volte à [[ajuda]].\n";

// The targets of the links of a document, in order.
QStringList linksOf(const QTextDocument& document) {
  QStringList links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isAnchor()) links << it.fragment().charFormat().anchorHref();
    }
  }
  return links;
}

class HelpViewerTest : public DesktopTest {
 protected:
  HelpViewerTest() {
    QFile file(folder.filePath(QStringLiteral("QAV.HLP")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(helpText);
    file.close();
    app.setHelpFile(*windowsPathText(folder.path()) + "\\QAV.HLP");
    form.Show();
    settle();
  }

  QTemporaryDir folder;
  CountingForm form{app, "FNIVEL"};
};

TEST_F(HelpViewerTest, AJumpOpensTheViewerAtItsTopicWithTheTopicList) {
  app.helpJump("NIVEL");
  HelpViewer* viewer = platform.helpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->shownContext(), "NIVEL");
  ASSERT_EQ(viewer->topicList().count(), 2);
  EXPECT_EQ(viewer->topicList().item(0)->text(), QStringLiteral("Sistema da SAFRALIS"));
  EXPECT_EQ(viewer->topicList().currentRow(), 1);
  const QString shown = viewer->browser().toPlainText();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Nível geográfico"))) << shown.toStdString();
  // Help text is text: no markup of its own.
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Escolha os itens <geográficos> & volte à ajuda.")))
      << shown.toStdString();
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpViewerTest, LinksAndTheTopicListLeadToTheOtherTopics) {
  app.helpJump("ajuda");
  HelpViewer& viewer = *platform.helpViewer();
  // The link to a topic the file lacks is plain text.
  const QStringList links = linksOf(*viewer.browser().document());
  ASSERT_EQ(links, QStringList{QStringLiteral("topic:NIVEL")});
  emit viewer.browser().anchorClicked(QUrl(links[0]));
  EXPECT_EQ(viewer.shownContext(), "NIVEL");
  EXPECT_EQ(viewer.topicList().currentRow(), 1);
  viewer.topicList().setCurrentRow(0);
  EXPECT_EQ(viewer.shownContext(), "ajuda");
  EXPECT_TRUE(viewer.browser().toPlainText().contains(QString::fromUtf8("Segundo parágrafo.")));
}

TEST_F(HelpViewerTest, AnotherJumpReusesTheViewer) {
  app.helpJump("ajuda");
  HelpViewer* viewer = platform.helpViewer();
  viewer->hide();
  app.helpJump("NIVEL");
  EXPECT_EQ(platform.helpViewer(), viewer);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->shownContext(), "NIVEL");
}

// A window manager puts its frame around a window shown a moment later.
void waitForTheWindowManager() { QTest::qWait(300); }

// The frame's places a help viewer takes while it is on screen.
class FramePlaces : public QObject {
 public:
  FramePlaces() { qApp->installEventFilter(this); }
  std::vector<QPoint> places;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* viewer = dynamic_cast<HelpViewer*>(watched);
    if (viewer != nullptr && event->type() == QEvent::Move && viewer->isVisible()) {
      places.push_back(viewer->frameGeometry().topLeft());
    }
    return false;
  }
};

// The viewer appears where it stays, its frame in the middle of the screen, and does not jump
// once the window system has put its frame around it.
TEST_F(HelpViewerTest, TheViewerFirstAppearsInTheMiddleOfItsScreenAndStaysThere) {
  FramePlaces moves;
  app.helpJump("ajuda");
  HelpViewer& viewer = *platform.helpViewer();
  waitForTheWindowManager();
  const QRect frame = viewer.frameGeometry();
  const QRect area = viewer.screen()->availableGeometry();
  // In the middle, give or take the frame the window system put around it once it was placed.
  const QPoint off = frame.center() - area.center();
  EXPECT_LE(std::abs(off.x()), frame.width() - viewer.width()) << frame.x() << "," << frame.y();
  EXPECT_LE(std::abs(off.y()), frame.height() - viewer.height()) << frame.x() << "," << frame.y();
  for (QPoint place : moves.places) EXPECT_EQ(place, frame.topLeft());
}

// Wherever it was left, the viewer opens wholly on its screen.
TEST_F(HelpViewerTest, TheViewerOpensOnItsScreen) {
  app.helpJump("ajuda");
  HelpViewer* viewer = platform.helpViewer();
  const QRect area = viewer->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(viewer->frameGeometry()));
  waitForTheWindowManager();
  viewer->hide();
  waitForTheWindowManager();
  viewer->move(area.right() - 100, area.bottom() - 50);
  viewer->resize(area.width() + 200, area.height() + 100);
  app.helpJump("NIVEL");
  EXPECT_TRUE(area.contains(viewer->frameGeometry()))
      << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y();
  // Frame included, once the window system has put it around the viewer again.
  waitForTheWindowManager();
  EXPECT_TRUE(area.contains(viewer->frameGeometry()))
      << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y();
  saveScreenshot(*viewer, QStringLiteral("help-viewer-fitted"));
}

}  // namespace
}  // namespace qav94::desktop::test
