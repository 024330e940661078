// The team editor's installation: its screens in the screen factory.
#pragma once

void InstalarEditor();
