// Marks a text that a person reads for the translators without Qt: lupdate finds the macro by its
// name and files the text under its context, and the front end shows it translated.

#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
