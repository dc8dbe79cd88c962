#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace View
{

/// Makes objects from the QML files below `assets/`, compiling each file once, and collects what goes wrong in them.
class Qml
{
public:
    Qml();
    ~Qml();

    [[nodiscard]] QQmlEngine& GetEngine() { return *_engine; }
    [[nodiscard]] static QString AssetPath(const QString& relative);

    /// Null, with a problem noted, when the file is missing or faulty.
    [[nodiscard]] std::unique_ptr<QObject> TryCreate(const QString& path, const QVariantMap& properties = {});
    /// For the view's own files in `assets/view`, without which it cannot work.
    [[nodiscard]] std::unique_ptr<QObject> Create(const char* name, const QVariantMap& properties = {});

    void NoteProblem(const QString& text) { _problems.push_back(text.toStdString()); }
    [[nodiscard]] std::vector<std::string> TakeProblems() { return std::exchange(_problems, {}); }

private:
    std::vector<std::string> _problems;
    std::unique_ptr<QQmlEngine> _engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> _components;
};

/// The object that a QML property holds.
template <typename T = QObject>
[[nodiscard]] T& PartOf(const QObject& whole, const char* property)
{
    return *static_cast<T*>(whole.property(property).value<QObject*>());
}

} // namespace View
