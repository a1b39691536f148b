// The program's dialogs.
