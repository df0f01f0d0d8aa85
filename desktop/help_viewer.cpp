/*
 * Shows a help file as a list of topics beside a browser page. Opening the viewer, picking a list
 * row and clicking a link all end in showTopic, which looks the context up in file_, records it,
 * renders the page and moves the list to the matching row. The list's signals are blocked while
 * code changes it, so only a row change made by the user leads back into showTopic.
 */
#include "desktop/help_viewer.hpp"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

#include "desktop/qt_text.hpp"
#include "desktop/screen_fit.hpp"

namespace qav94::desktop {
namespace {

const QString topicScheme = QStringLiteral("topic");

}  // namespace

HelpViewer::HelpViewer() : topics_(new QListWidget), browser_(new QTextBrowser) {
  setWindowTitle(QStringLiteral("qav94 - Ajuda"));
  auto* splitter = new QSplitter(this);
  splitter->addWidget(topics_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({190, 450});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
  // The browser must not follow links itself: a topic link names no document it could load, so the
  // click is handled below.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == topicScheme) showTopic(toAnsi(url.path()));
  });
  connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current line.
    if (row >= 0 && static_cast<std::size_t>(row) < file_.topics().size()) {
      showTopic(file_.topics()[static_cast<std::size_t>(row)].context);
    }
  });
  // Esc closes the viewer, whichever of its parts has the focus.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  resize(660, 460);
}

void HelpViewer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (onHidden) onHidden();
}

void HelpViewer::open(kit::HelpFile file, const std::string& context) {
  file_ = std::move(file);
  // Stays empty if the context is not found below.
  shownContext_.clear();
  const QSignalBlocker quiet(topics_);
  topics_->clear();
  for (const kit::HelpTopic& topic : file_.topics()) topics_->addItem(toQString(topic.title));
  showTopic(context);
  // Placed before it is shown, so that it appears where it stays.
  if (!isVisible()) placement_.place(openingPlace());
  show();
  raise();
  activateWindow();
}

QPoint HelpViewer::openingPlace() const {
  // Qt sets WA_Moved once a widget has been given a position; until then the frame is centred, so
  // 660x460 on a free area of 1920x1040 at the origin starts at (630, 290).
  if (testAttribute(Qt::WA_Moved)) return frameGeometry().topLeft();
  QRect frame(QPoint(), frameGeometry().size());
  frame.moveCenter(screen()->availableGeometry().center());
  return frame.topLeft();
}

void HelpViewer::showTopic(const std::string& context) {
  const kit::HelpTopic* topic = file_.topic(context);
  if (topic == nullptr) return;
  shownContext_ = context;
  browser_->setHtml(topicHtml(*topic));
  const QSignalBlocker quiet(topics_);
  // The row is the topic's offset in the file's own array, so topic() must point into topics():
  // the third topic gives row 2.
  topics_->setCurrentRow(static_cast<int>(topic - file_.topics().data()));
}

// Links to topics the file does not hold are shown as plain text: there is nowhere to go.
QString HelpViewer::topicHtml(const kit::HelpTopic& topic) const {
  QString html = QStringLiteral("<h2>") + toQString(topic.title).toHtmlEscaped() + QStringLiteral("</h2>");
  for (const kit::HelpParagraph& paragraph : topic.paragraphs()) {
    html += QStringLiteral("<p>");
    for (const kit::HelpSpan& span : paragraph) {
      const QString text = toQString(span.text).toHtmlEscaped();
      if (span.link.empty() || file_.topic(span.link) == nullptr) {
        html += text;
        continue;
      }
      QUrl target;
      target.setScheme(topicScheme);
      // The link is percent-encoded here and decoded by url.path() on a click, so a context with a
      // space travels as %20 and is still found.
      target.setPath(toQString(span.link));
      html += QStringLiteral("<a href=\"") + target.toString(QUrl::FullyEncoded).toHtmlEscaped() +
              QStringLiteral("\">") + text + QStringLiteral("</a>");
    }
    html += QStringLiteral("</p>");
  }
  return html;
}

}  // namespace qav94::desktop
