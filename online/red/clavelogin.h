// The login key: what the directory's login, registration and password messages carry in place of
// the password the user typed. The typed password never leaves the client and is never stored.
#pragma once
#include <cstddef>

// Characters of a login key (base64 of 32 bytes, without padding).
inline constexpr size_t kLongClaveLogin = 43;

// The login key of an account and a typed password: Argon2id with the interactive limits, salted
// with a hash of the account identifier, in base64. The same account and password always give the
// same key. False (key emptied) when the hash cannot be made.
bool ClaveLogin(const char* cuenta, const char* contrasena, char (&clave)[kLongClaveLogin + 1]);

// Whether a text has the form of a login key (43 base64 characters).
bool EsClaveLogin(const char* texto);

// The cheapest hash settings, for tests that make many keys; the keys made then differ from the
// program's. Off by default.
void ClaveLoginRapida(bool rapida);
