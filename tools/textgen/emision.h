// Writing the C++ sources of the text tables from the checked model.
#pragma once
#include <string>
#include <vector>

#include "hoja.h"

namespace textgen {

// Writes into sDirectorio: texts/<context>.h per context (texts/sin_contexto.h
// for keys of no context), textos_<sheet>.cpp per sheet, grupos.h,
// tablas_generadas.cpp and catalogo_generado.cpp. A file whose content is
// unchanged is left alone, so that a sheet edit rebuilds only what it touches.
// Returns false, with messages in aErrores, when a file cannot be written.
bool EscribirFuentes(const SModelo& modelo, const std::string& sDirectorio, std::vector<std::string>& aErrores);

// The contexts of the model, in order of first appearance.
std::vector<std::string> Contextos(const SModelo& modelo);

// The header file name of a context, relative to the output folder.
std::string CabeceraContexto(const std::string& sContexto);

}  // namespace textgen
