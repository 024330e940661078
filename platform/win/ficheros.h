// File and folder services of the platform: delete, copy, create and remove folders, existence tests.
//
// Every path is a path of the program in its Windows form and goes through the
// path resolver (platform/win/rutas.h); a path that the resolver refuses makes
// the operation fail.
#pragma once
#include <cstddef>
#include <string>

// Deletes a file (not a folder). False when it does not exist, is a folder, or
// cannot be deleted.
bool DeleteFileA(const char* ruta);

// Creates one folder; its parent must exist. False when the folder (or a file
// of that name) already exists or it cannot be made.
bool CreateDirectoryA(const char* ruta);

// Removes an empty folder. False when it is missing, not empty or not a folder.
bool RemoveDirectoryA(const char* ruta);

// Copies a file's bytes to `destino`. With `fallarSiExiste` an existing
// destination makes it fail and is left alone; otherwise it is replaced. The
// copy is written under a temporary name beside the destination and renamed
// over it at the end, so a failed copy never leaves a half-written destination.
bool CopyFileA(const char* origen, const char* destino, bool fallarSiExiste);

// Whether the path names an existing file or folder; and whether a folder.
bool ExisteRuta(const char* ruta);
bool EsCarpeta(const char* ruta);

// Host paths (no resolver) from here on.
//
// A new file beside the host path `destino` under a name no other writer takes at the same time
// ("NAME.~PID.N": this process's number and a count), created afresh (never through a link or over
// a file left there) with `modo` before the process's mask, and locked for as long as its writer
// keeps it open, so that a sweep of a folder leaves it alone. Its descriptor, and its name in
// `temporal`; -1 with errno set (and `temporal` empty) when the folder does not take it.
int CrearTemporalJunto(const std::string& destino, std::string& temporal, unsigned modo = 0666);
// Removes the temporaries of writers killed while they wrote: those of the file `destino`
// ("partida01.sav.~4711.3" beside "partida01.sav"), or any in the folder `carpeta`. Only names of
// that form, regular files of this user, of a process that is gone and that no process holds
// locked; any other file stays. How many went.
int BorrarTemporalesHuerfanosDe(const std::string& destino);
int BorrarTemporalesHuerfanosCarpeta(const std::string& carpeta);

// CopyFileA over host paths, replacing the destination; on failure errno says why.
bool CopiarFicheroReal(const std::string& origen, const std::string& destino);

// The one exception to the resolver: `ruta` is a path of the host. Replaces the file with `bytes`
// bytes that only its owner may read and write (0600, whatever the file had before): written under
// a temporary of its own beside it (CrearTemporalJunto, so that two processes writing the same
// file at once each put a whole one in place) and renamed over it at the end, the temporary
// removed when any step fails, so a failed write never leaves a half-written file. For the files
// that hold passwords or their hashes, and the game a server keeps. With `alDisco` the file is
// flushed to the disk before it takes the old one's name, and the rename after it, so that a
// crash leaves one or the other whole; `error`, when given, gets what failed, naming the file.
bool EscribirFicheroPrivado(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco = false,
                            std::string* error = nullptr);
// The same for a file that holds no secret: it keeps the permissions the file had, its owner still
// reading and writing it (a new one gets those the process gives its new files), so that a user's
// own choice of them stays.
bool EscribirFicheroConPermisos(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco = false,
                                std::string* error = nullptr);
