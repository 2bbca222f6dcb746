#include "ui/help.h"

#include "ui/places.h"
#include "ui/window.h"
#include "ui/zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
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
constexpr int kMargin = 14;
// The help window is made no shorter than this to keep a program's menu bar in sight.
constexpr int kShortest = 300;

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
        layout->addWidget(view);
        QObject::connect(view, &QTextBrowser::sourceChanged, this,
                         [this](const QUrl&) { setWindowTitle(view->documentTitle()); });
        placement = new FramePlacement(this);
        memory = new PlaceMemory(this, placement, "help");
        followZoom(ui::zoom());
        QObject::connect(&zoomSignal(), &ZoomSignal::changed, this,
                         [this](int z) { followZoom(z); });
    }

    // Like every window, help shows at the program's zoom: its size, and its document
    // with the text, pictures and spacing enlarged, laid out as for a screen of that many
    // times the resolution, so the text stays sharp.
    void followZoom(int z) {
        if (z == zoom_)
            return;
        zoom_ = z;
        // Within the screen, with its frame (none before it is framed).
        const QScreen* s = screen();
        const QSize frame = frameRect(this).size() - size();
        resize(
            (kHelpSize * z).boundedTo(s ? s->availableGeometry().size() - frame : kHelpSize * z));
        QTextDocument* doc = view->document();
        doc->setDocumentMargin(kMargin * z);
        if (z == 1) {
            doc->documentLayout()->setPaintDevice(nullptr);
        } else {
            const int dotsPerMetre = qRound(view->logicalDpiY() * z / 0.0254);
            resolution_.setDotsPerMeterX(dotsPerMetre);
            resolution_.setDotsPerMeterY(dotsPerMetre);
            doc->documentLayout()->setPaintDevice(&resolution_);
        }
        doc->markContentsDirty(0, doc->characterCount());
    }

    void followModalWindow() {
        winId(); // the platform window carries the transient parent
        QWindow* modal = QGuiApplication::modalWindow();
        if (modal != windowHandle())
            windowHandle()->setTransientParent(modal);
    }

    QTextBrowser* view;
    FramePlacement* placement;
    PlaceMemory* memory;

  private:
    int zoom_ = 0;
    QImage resolution_{1, 1, QImage::Format_RGB32}; // the zoomed layout's device

  protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        // A modal window opened while help is open: follow it at once, so that
        // no input meant for the help window is lost.
        if (e->type() == QEvent::WindowBlocked)
            followModalWindow();
        return handled;
    }
    // The document view passes on the keys it has no use for.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

HelpFrame* frame() {
    static HelpFrame* help = new HelpFrame;
    return help;
}

// The program window a window belongs to: its owner's owner, and so on.
QWidget* programWindowOf(QWidget* w) {
    if (!w)
        return nullptr;
    w = w->window();
    while (w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}

// The first screen row below a window's caption and menu bar.
int contentTopOf(QWidget* program) {
    if (auto* main = qobject_cast<QMainWindow*>(program);
        main && main->menuWidget() && main->menuWidget()->isVisible())
        return main->menuWidget()->mapToGlobal(QPoint(0, main->menuWidget()->height())).y();
    return program->mapToGlobal(QPoint(0, 0)).y();
}

// Opens beside the program window on its screen, or centred on the primary
// screen when there is none.
void placeHelp(HelpFrame* help, QWidget* program) {
    QScreen* screen = program ? program->screen() : QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(QPoint(0, 0), Window::screenSize());
    const QRect programFrame = program ? frameRect(program) : QRect();
    const int contentTop = program ? contentTopOf(program) : area.top();
    help->placement->place([programFrame, contentTop, area](QSize size) {
        if (programFrame.isValid())
            return besideOrOver(programFrame, contentTop, size, area);
        size = size.boundedTo(area.size());
        return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
    });
}

} // namespace

QRect besideOrOver(const QRect& program, int contentTop, QSize size, const QRect& area) {
    size = size.boundedTo(area.size());
    auto inside = [](int v, int low, int length, int span) {
        return std::clamp(v, low, std::max(low, low + span - length));
    };
    const int top = inside(program.top(), area.top(), size.height(), area.height());
    const bool fitsRight = program.right() + size.width() <= area.right();
    const bool fitsLeft = program.left() - size.width() >= area.left();
    if (fitsRight)
        return QRect(QPoint(program.right() + 1, top), size);
    if (fitsLeft)
        return QRect(QPoint(program.left() - size.width(), top), size);
    // Over it, from the side with more room, leaving its caption and menu bar in sight.
    const bool toRight = area.right() - program.right() >= program.left() - area.left();
    const int x = inside(toRight ? program.right() + 1 : program.left() - size.width(), area.left(),
                         size.width(), area.width());
    const int below = std::max(contentTop, area.top());
    const int room = area.bottom() + 1 - below;
    if (room >= std::min(size.height(), kShortest))
        return QRect(x, below, size.width(), std::min(size.height(), room));
    return QRect(QPoint(x, top), size);
}

void setHelpFile(const std::string& path) {
    document = path;
}
std::string helpFile() {
    return document;
}

void showHelp(int topic, QWidget* from) {
    HelpFrame* help = frame();
    QTextBrowser* view = help->view;
    QUrl url = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(document)).absoluteFilePath());
    if (topic > 0)
        url.setFragment(QStringLiteral("topic-%1").arg(topic));
    if (!QFileInfo::exists(QString::fromStdString(document))) {
        view->setHtml(
            QStringLiteral("<h2>Help is not available</h2><p>The help file %1 is missing.</p>")
                .arg(QString::fromStdString(document).toHtmlEscaped()));
    } else {
        view->setSource(url);
        if (topic > 0)
            view->scrollToAnchor(url.fragment());
    }
    help->followModalWindow();
    // An open help window stays where the player has it; a closed one opens where
    // it was last, or else beside the program.
    if (!help->isVisible() && !help->memory->restore())
        placeHelp(help, programWindowOf(from ? from : QApplication::activeWindow()));
    help->show();
    help->raise();
    help->activateWindow();
}

void pressF1() {
    int topic = 0;
    QWidget* active = QApplication::activeWindow();
    if (auto* w = qobject_cast<Window*>(active))
        topic = w->helpContext();
    showHelp(topic, active);
}

std::string helpWindowUrl() {
    HelpFrame* help = frame();
    if (!help->isVisible())
        return {};
    return help->view->source().toString().toStdString();
}

QWidget* helpWindow() {
    return frame();
}

void placeBesideOrOver(Window& window, QWidget* from) {
    QWidget* program = from ? from->window() : nullptr;
    if (!program) {
        window.centreOnScreen();
        return;
    }
    QScreen* screen = program->screen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(QPoint(0, 0), Window::screenSize());
    window.adjustSize();
    const QSize frame = window.size() + QSize(6, 25);
    const QRect place =
        besideOrOver(frameRect(program), program->mapToGlobal(QPoint(0, 0)).y(), frame, area);
    const int top = std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height()));
    window.moveTo(place.x(), top);
}

} // namespace ui
