#include "ui/help.h"

#include "ui/window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace ui {

namespace {

std::string document;

// One help window per program, reused for every F1.
QTextBrowser* browser() {
    static QWidget* frame = nullptr;
    static QTextBrowser* view = nullptr;
    if (!frame) {
        frame = new QWidget(nullptr, Qt::Window);
        frame->setAttribute(Qt::WA_QuitOnClose, false);
        frame->resize(620, 560);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new QTextBrowser(frame);
        view->setOpenExternalLinks(false);
        view->document()->setDocumentMargin(14);
        layout->addWidget(view);
        QObject::connect(view, &QTextBrowser::sourceChanged, frame,
                         [](const QUrl&) { frame->setWindowTitle(view->documentTitle()); });
    }
    return view;
}

} // namespace

void setHelpFile(const std::string& path) { document = path; }
std::string helpFile() { return document; }

void showHelp(int topic) {
    QTextBrowser* view = browser();
    QUrl url = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(document)).absoluteFilePath());
    if (topic > 0) url.setFragment(QStringLiteral("topic-%1").arg(topic));
    if (!QFileInfo::exists(QString::fromStdString(document))) {
        view->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file %1 is missing.</p>")
                          .arg(QString::fromStdString(document).toHtmlEscaped()));
    } else {
        view->setSource(url);
        if (topic > 0) view->scrollToAnchor(url.fragment());
    }
    QWidget* frame = view->window();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

void pressF1() {
    int topic = 0;
    if (auto* w = qobject_cast<Window*>(QApplication::activeWindow())) topic = w->helpContext();
    showHelp(topic);
}

std::string helpWindowUrl() {
    QTextBrowser* view = browser();
    if (!view->window()->isVisible()) return {};
    return view->source().toString().toStdString();
}

} // namespace ui
