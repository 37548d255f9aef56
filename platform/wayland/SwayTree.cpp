#include "platform/wayland/SwayTree.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView magic = "i3-ipc";
constexpr quint32 getTree = 4;
constexpr qsizetype headerSize = 6 + 2 * sizeof(quint32);
// sway answers within a millisecond; the main thread waits no longer than this for it.
constexpr int patienceMilliseconds = 250;
// Even a desktop of a thousand windows tells of them in far less.
constexpr quint32 largestAnswer = 64 << 20;
// A dialog of a dialog of a dialog is as deep as they go; a loop must end.
constexpr int deepestDialog = 8;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

bool readExactly(int descriptor, char* into, qsizetype count) {
    while (count > 0) {
        pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, patienceMilliseconds) <= 0)
            return false;
        const ssize_t read = ::read(descriptor, into, std::size_t(count));
        if (read <= 0)
            return false;
        into += read;
        count -= read;
    }
    return true;
}

void collect(const QJsonObject& node, QHash<qint64, QJsonObject>& byXWindow, std::optional<QJsonObject>& focused) {
    if (node.value(u"focused"_s).toBool())
        focused = node;
    if (const QJsonValue window = node.value(u"window"_s); window.isDouble())
        byXWindow.insert(window.toInteger(), node);
    for (const auto& children : {u"nodes"_s, u"floating_nodes"_s}) {
        for (const QJsonValue child : node.value(children).toArray())
            collect(child.toObject(), byXWindow, focused);
    }
}

QJsonObject propertiesOf(const QJsonObject& node) { return node.value(u"window_properties"_s).toObject(); }

} // namespace

std::unique_ptr<SwayTree> SwayTree::open() {
    const QByteArray path = qgetenv("SWAYSOCK");
    return path.isEmpty() ? nullptr : std::make_unique<SwayTree>(path);
}

std::optional<QByteArray> SwayTree::ask(quint32 type) const {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (m_socketPath.size() >= qsizetype(sizeof(address.sun_path)))
        return {};
    std::memcpy(address.sun_path, m_socketPath.constData(), std::size_t(m_socketPath.size()));
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0 || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return {};

    QByteArray question(magic.data(), magic.size());
    const quint32 header[] = {0, type};
    question.append(reinterpret_cast<const char*>(header), sizeof(header));
    if (::send(socket.get(), question.constData(), std::size_t(question.size()), MSG_NOSIGNAL) != question.size())
        return {};

    char answerHeader[headerSize];
    if (!readExactly(socket.get(), answerHeader, headerSize) || QByteArrayView(answerHeader, magic.size()) != magic)
        return {};
    quint32 length = 0;
    std::memcpy(&length, answerHeader + magic.size(), sizeof(length));
    if (length > largestAnswer)
        return {};
    QByteArray answer(qsizetype(length), Qt::Uninitialized);
    return readExactly(socket.get(), answer.data(), answer.size()) ? std::optional(answer) : std::nullopt;
}

SwayTree::Focus SwayTree::focus(const QString& windowClass) const {
    const auto answer = ask(getTree);
    return answer ? focus(QJsonDocument::fromJson(*answer).object(), windowClass) : Focus();
}

// The front window may have changed since the list of windows told of it; then the tree tells of another.
SwayTree::Focus SwayTree::focus(const QJsonObject& tree, const QString& windowClass) {
    QHash<qint64, QJsonObject> byXWindow;
    std::optional<QJsonObject> focused;
    collect(tree, byXWindow, focused);
    if (!focused)
        return {};
    const bool isX = focused->value(u"shell"_s).toString() == "xwayland"_L1;
    const QString name =
        isX ? propertiesOf(*focused).value(u"class"_s).toString() : focused->value(u"app_id"_s).toString();
    if (name != windowClass)
        return {};
    std::optional<QJsonObject> owner;
    QJsonObject window = *focused;
    for (int depth = 0; isX && depth < deepestDialog; ++depth) {
        const QJsonValue parent = propertiesOf(window).value(u"transient_for"_s);
        const auto found = parent.isDouble() ? byXWindow.constFind(parent.toInteger()) : byXWindow.cend();
        if (found == byXWindow.cend() || propertiesOf(*found).value(u"class"_s).toString().isEmpty())
            break;
        owner = window = *found;
    }
    if (!owner)
        return {.isThat = true};
    const QJsonObject properties = propertiesOf(*owner);
    const QString instance = properties.value(u"instance"_s).toString();
    return {.isThat = true,
            .owner = WindowOwner{properties.value(u"class"_s).toString(),
                                 instance.isEmpty() ? QStringList() : QStringList{instance}}};
}
