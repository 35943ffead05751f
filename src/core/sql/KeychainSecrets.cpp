// GLib's headers come before Qt's, whose "signals" keyword they use as a name.
#include <libsecret/secret.h>

#include "core/base/JsonFields.h"
#include "core/sql/KeychainSecrets.h"

#include <memory>

namespace quon {

namespace {

using Kind = SecretStoreError::Kind;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
template<typename T> using Owned = std::unique_ptr<T, Unref>;

// Throws the failure of a call that ended with `error` (consumed) or, where
// libsecret reports a refused unlock without one, with nothing.
[[noreturn]] void fail(GError* error, const char* what)
{
    QString detail = QString::fromUtf8(what);
    Kind kind = Kind::locked;
    if (error) {
        detail += u": " + QString::fromUtf8(error->message);
        if (!g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
            kind = Kind::unavailable;
        g_error_free(error);
    }
    throw SecretStoreError(kind, detail);
}

// A Secret Service proxy of its own, with its transfer session open, so that
// a missing service fails here at once. It rides on GLib's shared session
// connection (libsecret allows no other), which is first told not to end the
// whole program, as it would by default, when the bus goes away.
Owned<SecretService> openService()
{
    GError* error = nullptr;
    const Owned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
    if (!bus)
        fail(error, "no session bus");
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    Owned<SecretService> service(
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
    if (!service)
        fail(error, "no Secret Service");
    return service;
}

// The items of one profile, found without unlocking anything.
class Items {
public:
    Items(const QString& service, const QUuid& id, SecretSearchFlags flags)
        : m_service(openService()), m_serviceText(service.toUtf8()), m_account(JsonFields::uuidText(id).toUtf8()),
          m_attributes(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(m_attributes.get(), gpointer("service"), m_serviceText.data());
        g_hash_table_insert(m_attributes.get(), gpointer("account"), m_account.data());
        GError* error = nullptr;
        m_items.reset(secret_service_search_sync(m_service.get(), nullptr, m_attributes.get(), flags, nullptr, &error));
        if (error)
            fail(error, "cannot search the keyring");
    }

    SecretService* service() const { return m_service.get(); }
    GHashTable* attributes() const { return m_attributes.get(); }
    const QByteArray& label() const { return m_serviceText; }
    GList* found() const { return m_items.get(); }

    // Unlocks the item when it is locked; the prompt this may raise waits for the user.
    void unlock(SecretItem* item) const
    {
        if (!secret_item_get_locked(item))
            return;
        GList one {item, nullptr, nullptr};
        GList* unlocked = nullptr;
        GError* error = nullptr;
        const gint count = secret_service_unlock_sync(m_service.get(), &one, nullptr, &unlocked, &error);
        g_list_free_full(unlocked, g_object_unref);
        if (count < 1)
            fail(error, "the keyring stayed locked");
    }

private:
    Owned<SecretService> m_service;
    QByteArray m_serviceText;
    QByteArray m_account;
    Owned<GHashTable> m_attributes;
    Owned<GList> m_items;
};

} // namespace

std::optional<QString> KeychainSecrets::get(const QUuid& id)
{
    const Items items(m_service, id, SECRET_SEARCH_NONE);
    if (!items.found())
        return std::nullopt;
    auto* item = static_cast<SecretItem*>(items.found()->data);
    items.unlock(item);
    GError* error = nullptr;
    if (!secret_item_load_secret_sync(item, nullptr, &error))
        fail(error, "cannot read the password");
    const Owned<SecretValue> value(secret_item_get_secret(item));
    if (!value)
        fail(nullptr, "the keyring gave no password");
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    if (!g_utf8_validate(bytes, gssize(length), nullptr))
        throw SecretStoreError(Kind::unreadable, QStringLiteral("not UTF-8 text"));
    return QString::fromUtf8(bytes, qsizetype(length));
}

void KeychainSecrets::set(const QString& password, const QUuid& id)
{
    const Items items(m_service, id, SECRET_SEARCH_ALL);
    const QByteArray bytes = password.toUtf8();
    const Owned<SecretValue> value(secret_value_new(bytes.constData(), bytes.size(), "text/plain"));
    GError* error = nullptr;
    if (!items.found()) {
        if (!secret_service_store_sync(items.service(), nullptr, items.attributes(), SECRET_COLLECTION_DEFAULT,
                items.label().constData(), value.get(), nullptr, &error))
            fail(error, "cannot store the password");
        return;
    }
    // Each copy changes, so that whichever a later search finds first holds the new password.
    for (GList* each = items.found(); each; each = each->next) {
        auto* item = static_cast<SecretItem*>(each->data);
        items.unlock(item);
        if (!secret_item_set_secret_sync(item, value.get(), nullptr, &error))
            fail(error, "cannot change the password");
    }
}

void KeychainSecrets::remove(const QUuid& id)
{
    const Items items(m_service, id, SECRET_SEARCH_ALL);
    for (GList* each = items.found(); each; each = each->next) {
        auto* item = static_cast<SecretItem*>(each->data);
        items.unlock(item);
        GError* error = nullptr;
        if (!secret_item_delete_sync(item, nullptr, &error))
            fail(error, "cannot delete the password");
    }
}

bool KeychainSecrets::contains(const QUuid& id)
{
    return Items(m_service, id, SECRET_SEARCH_NONE).found() != nullptr;
}

} // namespace quon
