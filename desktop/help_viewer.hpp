#pragma once
// The help viewer: one window with the topics of the help file in a list and the chosen topic
// beside it, its links leading to the other topics.

#include <functional>
#include <string>

#include <QWidget>

#include "desktop/screen_fit.hpp"
#include "kit/help_file.hpp"

class QListWidget;
class QTextBrowser;

namespace qav94::desktop {

class HelpViewer : public QWidget {
 public:
  HelpViewer();

  // Shows the topic of the file (read anew each time) and brings the window to the front.
  void open(kit::HelpFile file, const std::string& context);
  // Shows another topic of the open file; unknown contexts change nothing.
  void showTopic(const std::string& context);

  const std::string& shownContext() const { return shownContext_; }
  // Told when the viewer is closed, so the program's active window takes the keyboard again.
  std::function<void()> onHidden;
  QTextBrowser& browser() const { return *browser_; }
  QListWidget& topicList() const { return *topics_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QString topicHtml(const kit::HelpTopic& topic) const;
  // Where the frame goes when the viewer opens: where it was left, at first the screen's middle.
  QPoint openingPlace() const;

  kit::HelpFile file_;
  std::string shownContext_;
  QListWidget* topics_;
  QTextBrowser* browser_;
  ScreenPlacement placement_{*this};
};

}  // namespace qav94::desktop
