# How lupdate reads the sources, for the update_translations target and for
# the test that the .ts files are up to date. Tr and TrNoop are the marks of
# the code without Qt (language/translate.h, language/mark.h). Contexts and
# translator comments tell where a text stands, so the files carry no line
# numbers that would change at every edit.
set(VORN_LUPDATE_OPTIONS
    -silent -no-obsolete -locations none
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop)
set(VORN_LUPDATE_FOLDERS
    app cli controls core export language platform print res settings tools window)
