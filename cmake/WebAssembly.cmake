# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly builds with emscripten, whose programs run under Node.js as
# native ones do: the program's errors are C++ exceptions, which emscripten
# leaves uncaught unless asked; files, standard streams, the environment and
# the exit status are the real ones.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node_environment.js")
