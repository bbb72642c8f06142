{ Files kept in blob fields by the data-entry forms. A stored stream is the file's bytes followed
  by a four-byte trailer holding the file's extension with its dot: ".jpg"; a longer extension
  keeps its first four characters (".jpe"), a shorter one is padded with blanks (".gz "). }
unit uFileStreamStore;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

const
  cnstTrailerSize = 4;
  K_Byte = 1024;
  M_Byte = 1024 * K_Byte;
  G_Byte = 1024 * M_Byte;

{ The trailer of a file name's extension. }
function ExtTrailer(const AFileName: string): string;
{ The extension a stream's trailer holds, blanks trimmed; empty when the stream is shorter than
  a trailer or its tail is no trailer. The position is kept. }
function ExtractExtNameFromStream(AStream: TStream): string;
{ True when the last four bytes read as a trailer: a dot followed by file-name characters and
  trailing blanks. Streams written by other programs end in arbitrary bytes. }
function HasExtTrailer(AStream: TStream): Boolean;
{ False when the file does not exist or cannot be read; else the stream holds the file and its
  trailer. }
function LoadStreamFromFile(AStream: TMemoryStream; const AFullFileName: string): Boolean;
{ Writes the stream without its trailer (every byte when it has none), keeping the stream's size
  and position. False when AFailIfExist and the file exists, or the file cannot be written. }
function SaveStreamToFile(AStream: TMemoryStream; const AFullFileName: string;
  AFailIfExist: Boolean = False): Boolean;
{ "%d B", "%d KB", "%d MB", "%d GB" or "%d TB" in whole units. }
function ConversionFileSize(AFileSize: Int64): string;
{ The program folder + "Temp", created when asked. }
function GetTempFilePath(const bCreateIfNotExist: Boolean = True): string;
{ The first free name APath (or the temp path) + APrefix + "_<n>" + AExt for n from 0 to 100000;
  an empty file is created there so that the name stays taken. Empty when none is free. }
function GetTempFileName(const AExt: string; const APath: string = '';
  const APrefix: string = ''): string;

implementation

function ExtTrailer(const AFileName: string): string;
begin
  Result := Copy(ExtractFileExt(AFileName), 1, cnstTrailerSize);
  while Length(Result) < cnstTrailerSize do
    Result := Result + ' ';
end;

function ReadTail(AStream: TStream): string;
var
  OldPos: Int64;
begin
  Result := '';
  if AStream.Size < cnstTrailerSize then
    Exit;
  OldPos := AStream.Position;
  try
    SetLength(Result, cnstTrailerSize);
    AStream.Position := AStream.Size - cnstTrailerSize;
    AStream.ReadBuffer(Result[1], cnstTrailerSize);
  finally
    AStream.Position := OldPos;
  end;
end;

function IsTrailer(const ATail: string): Boolean;
var
  I: Integer;
  Blanks: Boolean;
begin
  Result := (Length(ATail) = cnstTrailerSize) and (ATail[1] = '.');
  if not Result then
    Exit;
  Blanks := False;
  for I := 2 to cnstTrailerSize do
  begin
    if ATail[I] = ' ' then
      Blanks := True
    else if Blanks or not (ATail[I] in ['0'..'9', 'A'..'Z', 'a'..'z', '_', '-', '~', '$']) then
    begin
      Result := False;
      Exit;
    end;
  end;
end;

function HasExtTrailer(AStream: TStream): Boolean;
begin
  Result := IsTrailer(ReadTail(AStream));
end;

function ExtractExtNameFromStream(AStream: TStream): string;
begin
  Result := ReadTail(AStream);
  if IsTrailer(Result) then
    Result := TrimRight(Result)
  else
    Result := '';
end;

function LoadStreamFromFile(AStream: TMemoryStream; const AFullFileName: string): Boolean;
var
  Trailer: string;
begin
  Result := False;
  if not FileExists(AFullFileName) then
    Exit;
  try
    AStream.LoadFromFile(AFullFileName);
    Trailer := ExtTrailer(AFullFileName);
    AStream.Seek(0, soFromEnd);
    AStream.WriteBuffer(Trailer[1], cnstTrailerSize);
    AStream.Position := 0;
    Result := True;
  except
    Result := False;
  end;
end;

function SaveStreamToFile(AStream: TMemoryStream; const AFullFileName: string;
  AFailIfExist: Boolean): Boolean;
var
  F: TFileStream;
  Count: Int64;
  Temp: string;
begin
  Result := False;
  if AFailIfExist and FileExists(AFullFileName) then
    Exit;
  Count := AStream.Size;
  if HasExtTrailer(AStream) then
    Count := Count - cnstTrailerSize;
  { Written beside the target first, so a failed write leaves an existing file whole. }
  Temp := AFullFileName + '.part';
  try
    F := TFileStream.Create(Temp, fmCreate);
    try
      if Count > 0 then
        F.WriteBuffer(AStream.Memory^, Count);
    finally
      F.Free;
    end;
    if FileExists(AFullFileName) and not DeleteFile(AFullFileName) then
    begin
      DeleteFile(Temp);
      Exit;
    end;
    Result := RenameFile(Temp, AFullFileName);
  except
    DeleteFile(Temp);
    Result := False;
  end;
end;

function ConversionFileSize(AFileSize: Int64): string;
const
  Units: array[0..4] of string = ('B', 'KB', 'MB', 'GB', 'TB');
var
  Size: Int64;
  I: Integer;
begin
  Size := AFileSize;
  I := 0;
  while (I < High(Units)) and (Size >= 1024) do
  begin
    Size := Size div 1024;
    Inc(I);
  end;
  Result := Format('%d %s', [Size, Units[I]]);
end;

function GetTempFilePath(const bCreateIfNotExist: Boolean): string;
begin
  Result := ExtractFilePath(ParamStr(0)) + 'Temp' + PathDelim;
  if bCreateIfNotExist and not DirectoryExists(Result) then
    ForceDirectories(Result);
end;

function GetTempFileName(const AExt: string; const APath: string;
  const APrefix: string): string;
var
  Base, Name: string;
  I: Integer;
  F: TFileStream;
begin
  Result := '';
  if (APath <> '') and DirectoryExists(APath) then
    Base := IncludeTrailingPathDelimiter(APath)
  else
    Base := GetTempFilePath(True);
  Base := Base + APrefix;
  for I := 0 to 100000 do
  begin
    Name := Base + '_' + IntToStr(I) + AExt;
    if FileExists(Name) then
      Continue;
    try
      F := TFileStream.Create(Name, fmCreate);
      F.Free;
      Result := Name;
    except
      Result := '';
    end;
    Exit;
  end;
end;

end.
