/*
 * Keeps one QML engine, and a component for each path that was asked for, from which it makes
 * objects. Errors of a failed creation and the engine's warnings gather in one list, from which
 * `Create` takes the text of its exception.
 */
#include "view/Qml.h"

#include "base/Checkout.h"
#include "base/Errors.h"
#include "view/screens/ImageProviders.h"
#include "view/screens/WidgetLink.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace View
{

Qml::Qml() : _engine(std::make_unique<QQmlEngine>())
{
    // Types are registered for the whole process, so this runs once, however many `Qml` are made.
    [[maybe_unused]] static const int registered =
        qmlRegisterUncreatableType<WidgetLink>("Kestrow.Binding", 1, 0, "Ui", "Ui is attached to items.");
    AddImageProviders(*_engine);
    _engine->addImportPath(AssetPath("ui"));
    _engine->setOutputWarningsToStandardError(false);
    QObject::connect(_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            NoteProblem(warning.toString());
    });
}

Qml::~Qml() = default;

QString Qml::AssetPath(const QString& relative)
{
    return QString::fromStdString(Base::SourceFolder()) + "/assets/" + relative;
}

std::unique_ptr<QObject> Qml::TryCreate(const QString& path, const QVariantMap& properties)
{
    // A faulty file is kept too: asking again notes its error without loading it anew.
    std::unique_ptr<QQmlComponent>& component = _components[path];
    if (!component)
        component = std::make_unique<QQmlComponent>(_engine.get(), QUrl::fromLocalFile(path));
    std::unique_ptr<QObject> made(component->isReady() ? component->createWithInitialProperties(properties) : nullptr);
    if (!made)
        NoteProblem(component->errorString().trimmed());
    return made;
}

std::unique_ptr<QObject> Qml::Create(const char* name, const QVariantMap& properties)
{
    std::unique_ptr<QObject> made = TryCreate(AssetPath(QString("view/%1.qml").arg(name)), properties);
    // `TryCreate` has just noted a problem, so the list is not empty.
    if (!made)
        throw Base::MissingItemError(_problems.back());
    return made;
}

} // namespace View
