#include "ui/help.h"

#include "ui/window.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

std::string document;
constexpr QSize kHelpSize(620, 560);
// Room left on a small screen for the help window's title bar and borders.
constexpr QSize kFrameRoom(40, 60);

// The help window; Escape closes it. It answers while a modal window is open:
// Qt blocks input to every window except the modal one and the windows
// transient for it, so the help window becomes transient for whichever modal
// window would block it.
class HelpFrame : public QWidget {
public:
    HelpFrame() : QWidget(nullptr, Qt::Window) {
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(kHelpSize);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new QTextBrowser(this);
        view->setOpenExternalLinks(false);
        view->document()->setDocumentMargin(14);
        layout->addWidget(view);
        QObject::connect(view, &QTextBrowser::sourceChanged, this,
                         [this](const QUrl&) { setWindowTitle(view->documentTitle()); });
        placement = new FramePlacement(this);
    }

    void followModalWindow() {
        winId(); // the platform window carries the transient parent
        QWindow* modal = QGuiApplication::modalWindow();
        if (modal != windowHandle()) windowHandle()->setTransientParent(modal);
    }

    QTextBrowser* view;
    FramePlacement* placement;

protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        // A modal window opened while help is open: follow it at once, so that
        // no input meant for the help window is lost.
        if (e->type() == QEvent::WindowBlocked) followModalWindow();
        return handled;
    }
    // The document view passes on the keys it has no use for.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) close();
        else QWidget::keyPressEvent(e);
    }
};

HelpFrame* frame() {
    static HelpFrame* help = new HelpFrame;
    return help;
}

// The program window a window belongs to: its owner's owner, and so on.
QWidget* programWindowOf(QWidget* w) {
    if (!w) return nullptr;
    w = w->window();
    while (w->parentWidget()) w = w->parentWidget()->window();
    return w;
}

// Opens beside the program window on its screen, or centred on the primary
// screen when there is none; shrunk to fit a small screen.
void placeHelp(HelpFrame* help, QWidget* program) {
    QScreen* screen = program ? program->screen() : QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(QPoint(0, 0), Window::screenSize());
    help->resize(kHelpSize.boundedTo(area.size() - kFrameRoom));
    const QRect programFrame = program ? frameRect(program) : QRect();
    help->placement->place([programFrame, area](QSize size) {
        if (programFrame.isValid()) return besideOrOver(programFrame, size, area);
        return area.center() - QPoint(size.width() / 2, size.height() / 2);
    });
}

} // namespace

QPoint besideOrOver(const QRect& program, QSize size, const QRect& area) {
    const int roomRight = area.right() - program.right();
    const int roomLeft = program.left() - area.left();
    const int x = roomRight >= roomLeft ? program.right() + 1 : program.left() - size.width();
    auto inside = [](int v, int low, int length, int span) {
        return std::clamp(v, low, std::max(low, low + span - length));
    };
    return {inside(x, area.left(), size.width(), area.width()),
            inside(program.top(), area.top(), size.height(), area.height())};
}

void setHelpFile(const std::string& path) { document = path; }
std::string helpFile() { return document; }

void showHelp(int topic, QWidget* from) {
    HelpFrame* help = frame();
    QTextBrowser* view = help->view;
    QUrl url = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(document)).absoluteFilePath());
    if (topic > 0) url.setFragment(QStringLiteral("topic-%1").arg(topic));
    if (!QFileInfo::exists(QString::fromStdString(document))) {
        view->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file %1 is missing.</p>")
                          .arg(QString::fromStdString(document).toHtmlEscaped()));
    } else {
        view->setSource(url);
        if (topic > 0) view->scrollToAnchor(url.fragment());
    }
    help->followModalWindow();
    // An open help window stays where the player has it.
    if (!help->isVisible())
        placeHelp(help, programWindowOf(from ? from : QApplication::activeWindow()));
    help->show();
    help->raise();
    help->activateWindow();
}

void pressF1() {
    int topic = 0;
    QWidget* active = QApplication::activeWindow();
    if (auto* w = qobject_cast<Window*>(active)) topic = w->helpContext();
    showHelp(topic, active);
}

std::string helpWindowUrl() {
    HelpFrame* help = frame();
    if (!help->isVisible()) return {};
    return help->view->source().toString().toStdString();
}

QWidget* helpWindow() { return frame(); }

} // namespace ui
